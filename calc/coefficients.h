// The two coefficient sets of the density formula of ethanol-water mixtures.
//
// rho(w, t) = A1 + sum(k=2..12) A_k w^(k-1) + sum(k=1..6) B_k (t-20)^k
//                + sum(i=1..5) sum(j=1..m_i) C_ij w^j (t-20)^i      kg/m3,
// w the mass fraction of ethanol (0..1), t in degrees Celsius (-20..40).
//
// A set is a constant value passed down by reference; there is no global choice, so both sets can
// be used side by side and from several threads.
//  - LegacyCoefficients: the program's own set, the default of the fourteen pages. Its A2 is
//    -192.9796495 and its C coefficients have 15 significant digits.
//  - OfficialCoefficients: the set of the printed International Alcoholometric Tables (OIML R 22,
//    EU Directive 76/766/EEC): A2 = -192.9769495 and the C coefficients to 16 significant digits.
//    About one density in eight differs from the legacy set's by 0.01 kg/m3 at two decimals.
// A1 and B1..B6 are the same in both sets, so the density of water (w = 0) is too, bit for bit.
#pragma once

#include <string>
#include <string_view>

namespace destimer {

struct DensityCoefficients {
  const char* name;   // "legacy" or "official"
  double A[13];       // A[k] for k = 1..12, kg/m3
  double B[7];        // B[k] for k = 1..6, kg/(m3 C^k)
  int CRowLength[6];  // m_i for i = 1..5
  double C[6][12];    // C[i][j] for i = 1..5, j = 1..m_i, kg/(m3 C^i)
  // The formula's own density of pure ethanol at 20 degrees C, as the backward conversion of the
  // pages (volume concentration to mass fraction) holds it, so that 100 % comes back as 100.
  double ethanolDensityOfFormula;
};

// Density of pure ethanol at 20 degrees C in kg/m3 that defines strength by volume in both sets:
// q = p * rho20(p) / 789.24. The formula gives a hair less for pure ethanol.
inline constexpr long double EthanolDensityAt20 = 789.24L;

inline constexpr DensityCoefficients LegacyCoefficients = {
    "legacy",
    {0, 998.20123, -192.9796495, 389.1238958, -1668.103923, 13522.15441, -88292.78388, 306287.4042,
     -613838.1234, 747017.2998, -547846.1354, 223446.0334, -39032.85426},
    {0, -0.20618513, -0.0052682542, 3.6130013e-5, -3.8957702e-7, 7.169354e-9, -9.9739231e-11},
    {0, 11, 10, 9, 4, 2},
    {
        {},
        {0, 0.169344346153008, -10.4691474345516, 71.9635346954652, -704.747805427279,
         3924.09043003504, -12101.6465906874, 22486.4655040078, -26055.6298218816, 18523.7392206946,
         -7420.20143343013, 1285.61784199897},
        {0, -0.0119301300505701, 0.251739963380346, -2.17057570053699, 13.5303498884302,
         -50.2998875854701, 109.635566657757, -142.275394642115, 108.043594285623,
         -44.1415323681739, 7.44297153018878},
        {0, -0.00068029957335038, 0.0187683779028966, -0.200256181373415, 1.02299296671922,
         -2.89569648390363, 4.81006058430067, -4.67214744079468, 2.45804310590346,
         -0.541122762143681},
        {0, 4.07537667562202e-6, -8.76305857347111e-6, 6.51503136009936e-6, -1.51578483698721e-6},
        {0, -2.7880743547824e-8, 1.34561288349335e-8},
    },
    // The formula's value 789.236423299955 to 15 digits; the double of this literal lies three
    // units in the last place above the formula's computed double. Kept as the pages have it.
    789.236423299955,
};

inline constexpr DensityCoefficients OfficialCoefficients = {
    "official",
    {0, 998.20123, -192.9769495, 389.1238958, -1668.103923, 13522.15441, -88292.78388, 306287.4042,
     -613838.1234, 747017.2998, -547846.1354, 223446.0334, -39032.85426},
    {0, -0.20618513, -0.0052682542, 3.6130013e-5, -3.8957702e-7, 7.169354e-9, -9.9739231e-11},
    {0, 11, 10, 9, 4, 2},
    {
        {},
        {0, 1.693443461530087e-1, -1.046914743455169e1, 7.196353469546523e1, -7.047478054272792e2,
         3.924090430035045e3, -1.210164659068747e4, 2.248646550400788e4, -2.605562982188164e4,
         1.852373922069467e4, -7.420201433430137e3, 1.285617841998974e3},
        {0, -1.193013005057010e-2, 2.517399633803461e-1, -2.170575700536993, 1.353034988843029e1,
         -5.029988758547014e1, 1.096355666577570e2, -1.422753946421155e2, 1.080435942856230e2,
         -4.414153236817392e1, 7.442971530188783},
        {0, -6.802995733503803e-4, 1.876837790289664e-2, -2.002561813734156e-1, 1.022992966719220,
         -2.895696483903638, 4.810060584300675, -4.672147440794683, 2.458043105903461,
         -5.411227621436812e-1},
        {0, 4.075376675622027e-6, -8.763058573471110e-6, 6.515031360099368e-6,
         -1.515784836987210e-6},
        {0, -2.788074354782409e-8, 1.345612883493354e-8},
    },
    // The formula's own computed double at w = 1, t = 20 (789.2391233 in exact arithmetic; the sum
    // of the A terms, evaluated as above, lands 9e-11 below it).
    789.23912329990833,
};

// The one choice of a set by name, for every program's --coefficients: "legacy" or "official"
// (exactly, as the sets' own names), nullptr for any other name.
const DensityCoefficients* CoefficientsNamed(std::string_view name);

// What to tell a user whose --coefficients names no set.
inline constexpr std::string_view UnknownCoefficientsMessage =
    "--coefficients takes legacy or official";

}  // namespace destimer
