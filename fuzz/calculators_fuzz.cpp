// Every calculator fed arbitrary doubles: infinities, NaN, subnormals, negative zero, huge values.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/float_errors.h"
#include "calc/on66u.h"
#include "calc/vypocty.h"
#include "fuzz/fuzz_support.h"

namespace destimer::fuzz {
namespace {

// Reads doubles straight from the bytes, so every bit pattern can occur.
class Doubles {
 public:
  Doubles(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  double Next() {
    double x = 0;
    if (size_ >= sizeof x) {
      std::memcpy(&x, data_, sizeof x);
      data_ += sizeof x;
      size_ -= sizeof x;
    }
    return x;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

template <typename... Inputs>
bool AllFinite(Inputs... inputs) {
  return (std::isfinite(inputs) && ...);
}

// A calculator's outcome: "-" everywhere on failure; on success, texts in the result grammar
// whenever the inputs were finite and no floating-point error was raised.
template <typename... Texts>
void CheckOutcome(bool ok, FloatError error, bool finiteInputs, bool dashAllowed,
                  const Texts&... texts) {
  if (!ok) {
    Require(((texts == "-") && ...), "a failed calculator writes - in every result text");
    return;
  }
  if (error != FloatError::none || !finiteInputs) return;
  Require(((IsResultText(texts) || (dashAllowed && texts == "-")) && ...),
          "a result text follows the grammar");
}

}  // namespace
}  // namespace destimer::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  destimer::PrepareAlcoholTable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace destimer;
  using namespace destimer::fuzz;
  if (size < 1) return 0;
  const int which = data[0] % 14;
  Doubles in(data + 1, size - 1);
  const double a = in.Next(), b = in.Next(), c = in.Next(), d = in.Next(), e = in.Next(),
               f = in.Next();
  std::string t1, t2;
  bool ok = false;
  bool finite = false;
  bool dash = false;
  int texts = 1;
  const FloatError error = RunCheckingFloatErrors([&] {
    switch (which) {
      case 0: ok = CalcMixtureDensity(t1, a, b); finite = AllFinite(a, b); break;
      case 1: ok = CalcVolumeConcentration(t1, a); finite = AllFinite(a); break;
      case 2: ok = CalcMassFraction(t1, a); finite = AllFinite(a); break;
      case 3: ok = CalcPycnometerFactor(t1, a, b); finite = AllFinite(a, b); break;
      case 4: ok = CalcBuoyancyFactor(t1, a, b); finite = AllFinite(a, b); break;
      case 5: ok = CalcAirDensity(t1, a, b, c); finite = AllFinite(a, b, c); break;
      case 6: ok = CalcWaterVolume(t1, t2, a, b, c); finite = AllFinite(a, b, c); texts = 2; break;
      case 7: ok = CalcWaterDensity(t1, t2, a); finite = AllFinite(a); texts = 2; break;
      case 8: ok = CalcHydrometer(t1, a, b); finite = AllFinite(a, b); dash = true; break;
      case 9: ok = CalcAlcoholmeter(t1, a, b); finite = AllFinite(a, b); break;
      case 10: ok = CalcEthanolFromMass(t1, t2, a, b); finite = AllFinite(a, b); texts = 2; break;
      case 11:
        ok = CalcEthanolFromVolume(t1, t2, a, b, c, d);
        finite = AllFinite(a, b, c, d);
        texts = 2;
        break;
      case 12: ok = CalcMeasureFactor(t1, a, b); finite = AllFinite(a, b); break;
      default:
        ok = CalcMeterEthanol(t1, a, b, c, d, e, f);
        finite = AllFinite(a, b, c, d, e, f);
        break;
    }
  });
  if (texts == 2) CheckOutcome(ok, error, finite, dash, t1, t2);
  else CheckOutcome(ok, error, finite, dash, t1);
  return 0;
}
