// The inverses of the density formula, and how a table's row of them is solved side by side.
//
// An inverse is the p in [0, 100] where below(p) turns from true (the root lies above p) to false,
// found by bisection in extended precision until the ends are adjacent long doubles: the answer is
// the midpoint of that pair. below(p) reads the formula at the double w = p / 100, whose rounding
// makes it flicker between true and false over up to about 10^4 doubles w around the root (1e-12
// of w, measured over the whole range); which pair the bisection ends on depends on the values it
// meets there, so a faster method must meet the same ones.
//
// It does: Newton's steps from the last root, or a secant search (Illinois' safeguarded regula
// falsi, never leaving its bracket), find the root to within a margin wider than the flicker;
// below(p) is then evaluated at both ends of the margin, which settles it for every p beyond them
// (true below, false above: the formula is monotone there); the bisection runs as before and
// evaluates below only between them, each double w once. About 27 evaluations of the formula in
// place of 70; if the ends do not hold, the plain bisection.
//
// A search is a coroutine that asks for the densities it needs and waits for them. The formula is
// a chain of narrowed sums, each step waiting for the one before, so the processor evaluates six
// of them at once in about the time of one: a table's row runs six searches side by side and
// answers all their questions in one evaluation; a single search asks for the bisection's next two
// points with the one it needs.
#include "calc/oiml_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "calc/calculator.h"
#include "calc/oiml_questions.h"
#include "calc/vypocty.h"

namespace destimer::oiml {
namespace {

using destimer::detail::PercentToFraction;
using destimer::detail::ReferenceTemperature;

// 1e-9 % of p: 15 times the widest flicker measured (the exhaustive comparison with the plain
// bisection in tests/calc/oiml_inverse_test.cpp is the proof).
constexpr long double InverseMargin = 1e-9L;

double FractionOf(long double p) { return static_cast<double>(p * PercentToFraction); }

// Where below(p) is already known: true for p <= low, false for p >= high.
struct Known {
  long double low = 0;
  long double high = 100;
};

// Where the last root of an inverse was: a table asks for neighbouring roots cell after cell, so
// Newton's steps from the last root find the next one in a few evaluations.
struct Hint {
  long double p = 0;
  bool known = false;
};

// How far below(p) may flicker from a root near p, and g's slope dg/dp there (0 when unknown).
struct Margin {
  long double width = 0;
  long double slope = 0;
};

// What a search looks for: the density `target` at t (of which `terms` are formed), or at 20
// degrees C the strength by volume `target`.
struct Goal {
  const DensityCoefficients* set = nullptr;
  DensityTemperature terms{};
  bool byVolume = false;
  long double target = 0;
  long double q100 = 0;  // a strength's search: q at p = 100, which the caller has formed
};

// g(p) from the density at p's w: positive below the root, falling through it. For a density,
// rho(p)
// - rho; for a strength, q - rho20(p) / 789.24 * p, as the forward conversion computes it.
long double G(const Goal& goal, long double p, double density) {
  if (goal.byVolume) return goal.target - density / EthanolDensityAt20 * p;
  return density - goal.target;
}

// Whether the root lies above p, from the density at p's w; g(p) > 0 in the form the bisection has
// always read.
bool BelowRoot(const Goal& goal, long double p, double density) {
  if (goal.byVolume) return density / EthanolDensityAt20 * p < goal.target;
  return density > goal.target;
}

// How far from a root near p (in % by mass) the computed density may still rise and fall by its
// roundings, and a few doubles w for the rounding of p to w; never more than InverseMargin, which
// holds everywhere (measured). The roundings can mislead only where the formula lies within the
// error bound of rho: a stretch of 2 * error / |slope| around the formula's root, which holds any
// sign change the bracket has, so the stretch on either side of the bracket holds it all. With
// the density's slope in kg/m3 per % by mass; a strength's search takes the measured margin.
Margin MarginAt(const Goal& goal, long double p) {
  if (goal.byVolume) return {InverseMargin, 0};
  const double w = FractionOf(p);
  const DensityErrorBound bound = DensityErrorBoundAt(*goal.set, w, goal.terms);
  const long double slope = static_cast<long double>(bound.slope) * PercentToFraction;
  const long double stretch = 2 * bound.error / std::fabs(static_cast<long double>(bound.slope));
  const long double margin = 100 * (stretch + 4 * (std::nextafter(w, 2.0) - w));
  return {margin < InverseMargin ? margin : InverseMargin, std::isfinite(slope) ? slope : 0};
}

// A bracket [low, high] of the root: g(low) > 0 >= g(high), with those values. Take narrows it
// with g at a point inside.
struct Bracket {
  long double low = 0;
  long double high = 100;
  long double gLow = 0;
  long double gHigh = 0;

  void Take(long double p, long double gp) {
    if (gp > 0) {
      low = p;
      gLow = gp;
    } else {
      high = p;
      gHigh = gp;
    }
  }
  bool Inside(long double p) const { return p > low && p < high; }
};

// A cell of the halvings of 0..100: [100 a / 2^k, 100 (a + 1) / 2^k].
struct Cell {
  long double low = 0;
  long double high = 100;
};

// Where the halvings of 0..100 that only close in on (known.low, known.high) pass, found without
// them: a cell that holds the interval (a cell's end at 0 or 100 may lie inside it, as no halving
// ever meets 0 or 100). The halvings pass through every such cell: the middle of each cell above it
// is an end of some cell of its level, so it never splits the interval and every halving goes
// towards it. Every end down to 2^-56 of 100 is exact in extended precision, as each halving's
// middle is, so the halvings from there meet the very values they would have met from 0..100.
// Looked for where a cell is at least twice as wide as the interval; [0, 100] when none is found.
Cell CellHolding(const Known& known) {
  const long double width = known.high - known.low;
  if (!(width > 0 && width < 25)) return {};
  const int level = std::min(56, std::ilogb(100 / width) - 1);
  const long double from = std::max(known.low, 0.0L);
  for (int k = level; k > 0; --k) {
    const long double scale = std::ldexp(1.0L, k);
    const long double a = std::floor(from * scale / 100);
    for (const long double index : {a, a - 1}) {
      if (index < 0 || index + 1 > scale) continue;
      const Cell cell{std::ldexp(100 * index, -k), std::ldexp(100 * (index + 1), -k)};
      const bool holdsLow = cell.low <= known.low || cell.low == 0;
      const bool holdsHigh = cell.high >= known.high || cell.high == 100;
      if (holdsLow && holdsHigh) return cell;
    }
  }
  return {};
}

// The bisection of 0..100 to adjacent long doubles, with below known outside `known`. Halve runs
// the halvings until one needs the density at a w not at hand; the search asks for it (with the
// two points the step after may ask) and gives it to Saw. Out of the coroutine, so that the
// halvings keep their ends in registers.
class Bisection {
 public:
  explicit Bisection(Known known) : known_(known) {
    // Outside the margin below is known: these halvings only close in on it, without a branch to
    // mispredict.
    const Cell start = CellHolding(known);
    long double low = start.low;
    long double high = start.high;
    for (;;) {
      const long double mid = (low + high) / 2;
      // Bitwise, not short-circuit: whether mid lies above known.low is a coin toss, and a branch
      // on it mispredicts every other halving.
      const bool halves = (mid > low) & (mid < high);
      const bool splits = (mid > known.low) & (mid < known.high);
      if (!halves | splits) break;
      const bool isBelow = mid <= known.low;
      low = isBelow ? mid : low;
      high = isBelow ? high : mid;
    }
    low_ = low;
    high_ = high;
  }

  // Halves until done (false) or until a halving needs a density not at hand (true).
  bool Halve(const Goal& goal) {
    long double low = low_;
    long double high = high_;
    bool asking = false;
    for (;;) {
      const long double mid = (low + high) / 2;
      if (!(mid > low && mid < high)) break;
      bool isBelow = mid <= known_.low;
      if (mid > known_.low && mid < known_.high) {
        const double w = FractionOf(mid);
        const Seen* found = nullptr;
        for (const Seen& seen : seen_) {
          if (seen.w == w) found = &seen;
        }
        if (!found) {
          asking_ = {w, FractionOf((low + mid) / 2), FractionOf((mid + high) / 2)};
          asking = true;
          break;
        }
        isBelow = BelowRoot(goal, mid, found->density);
      }
      low = isBelow ? mid : low;
      high = isBelow ? high : mid;
    }
    low_ = low;
    high_ = high;
    return asking;
  }
  // The density needed, then the two the next step may need.
  const std::array<double, 3>& Asking() const { return asking_; }
  // The last steps meet the same w again and again: the last densities are kept.
  void Saw(const Question& answered) {
    for (std::size_t m = 0; m < answered.answered; ++m) {
      seen_[m] = {answered.w[m], answered.density[m]};
    }
  }
  long double Root() const { return (low_ + high_) / 2; }

 private:
  struct Seen {
    double w = -1;
    double density = 0;
  };
  Known known_;
  long double low_ = 0;
  long double high_ = 100;
  std::array<double, 3> asking_{};
  std::array<Seen, 3> seen_{};
};

// The root of g (falling from g(0) > 0 to g(100) <= 0) as the bisection finds it. A density's
// search first asks for the densities of water and pure ethanol at t, and ends at once beyond or on
// them. First Newton's steps from the hint and the Illinois method narrow the bracket to within a
// margin; every evaluation only narrows a bracket that holds a sign change of g, so the answer does
// not depend on the hint, which is updated. Then the bisection, evaluating only where below is not
// known.
Search FindRoot(FrameStore& /*frame*/, const Goal& goal, Hint& hint) {
  Bracket bracket{0, 100, goal.target, goal.target - goal.q100};
  if (!goal.byVolume) {
    const Question& edges = co_await Ask{{FractionOf(0), FractionOf(100)}, 2, 2};
    const double water = edges.density[0];
    const double ethanol = edges.density[1];
    const long double rho = goal.target;
    if (!(rho <= water && rho >= ethanol)) co_return std::nullopt;
    if (rho == water) co_return 0;
    if (rho == ethanol) co_return 100;
    bracket = {0, 100, water - rho, ethanol - rho};
  }
  long double margin = InverseMargin;
  bool marginTaken = false;
  if (hint.known) {
    long double x = hint.p;
    for (int step = 0; step < 6 && bracket.Inside(x); ++step) {
      const Margin here = MarginAt(goal, x);
      if (!(here.slope < 0)) break;
      const long double gx = G(goal, x, (co_await Ask{{FractionOf(x)}, 1, 1}).density[0]);
      bracket.Take(x, gx);
      const long double move = gx / here.slope;
      x -= move;
      if (std::fabs(move) < here.width / 4) {
        // Close enough: a point on either side of x, half a margin away, makes the bracket.
        const long double left = x - here.width / 2;
        const long double right = x + here.width / 2;
        const bool askLeft = bracket.Inside(left);
        const bool askRight = bracket.Inside(right);
        const std::size_t count = (askLeft ? 1 : 0) + (askRight ? 1 : 0);
        if (count > 0) {
          const long double first = askLeft ? left : right;
          const Question& sides =
              co_await Ask{{FractionOf(first), FractionOf(right)}, count, count};
          bracket.Take(first, G(goal, first, sides.density[0]));
          if (count == 2 && bracket.Inside(right)) {
            bracket.Take(right, G(goal, right, sides.density[1]));
          }
        }
        margin = here.width;
        marginTaken = true;
        break;
      }
    }
  }
  int side = 0;  // which end moved last: -1 low, +1 high
  // The margin is taken where the root is known to InverseMargin; the search then goes on until
  // the bracket is no wider than the margin, so that the bisection's share stays small.
  for (int step = 0; step < 100 && bracket.high - bracket.low > margin; ++step) {
    const long double low = bracket.low;
    const long double high = bracket.high;
    long double p = high - bracket.gHigh * (high - low) / (bracket.gHigh - bracket.gLow);
    if (!(p > low && p < high)) p = (low + high) / 2;
    const long double g1 = bracket.gLow;
    const long double g2 = bracket.gHigh;
    const long double gp = G(goal, p, (co_await Ask{{FractionOf(p)}, 1, 1}).density[0]);
    bracket.Take(p, gp);
    if (gp > 0) {
      if (side == -1) bracket.gHigh = g2 / 2;
      side = -1;
    } else {
      if (side == +1) bracket.gLow = g1 / 2;
      side = +1;
    }
    if (!marginTaken && bracket.high - bracket.low <= InverseMargin) {
      margin = MarginAt(goal, (bracket.low + bracket.high) / 2).width;
      marginTaken = true;
    }
  }
  hint = {(bracket.low + bracket.high) / 2, true};

  // Below is known beyond the margin's ends when g there has the sign it must have.
  Known known{bracket.low - margin, bracket.high + margin};
  {
    const bool askLow = known.low > 0;
    const bool askHigh = known.high < 100;
    const std::size_t count = (askLow ? 1 : 0) + (askHigh ? 1 : 0);
    if (count > 0) {
      const long double first = askLow ? known.low : known.high;
      const Question& ends =
          co_await Ask{{FractionOf(first), FractionOf(known.high)}, count, count};
      const bool lowHolds = !askLow || G(goal, known.low, ends.density[0]) > 0;
      const bool highHolds = !askHigh || !(G(goal, known.high, ends.density[count - 1]) > 0);
      if (!(lowHolds && highHolds)) known = {};
    }
  }

  Bisection bisection(known);
  while (bisection.Halve(goal)) {
    const Question& asked = co_await Ask{bisection.Asking(), 3, 1};
    bisection.Saw(asked);
  }
  co_return bisection.Root();
}

// ---- Searches side by side ---------------------------------------------------------------------

// A lane runs one search after another, its frame in its own store, each search taking the last
// root of the lane as its hint.
struct Lane {
  FrameStore frame;
  Goal goal;
  Hint hint;
  Search search;
  std::size_t cell = 0;
};

// Runs the lanes' searches until none is left. `next(lane)` starts the lane's next search (false
// when it has none), `done(lane)` takes the root of the one that ended. Each step evaluates the
// densities every running search needs at once, and as many of the points they may need next as
// fit beside them in one evaluation of six (all of a lone search's).
constexpr std::size_t MostLanes = 6;

template <std::size_t LaneCount, typename Next, typename Done>
void SideBySide(const DensityCoefficients& set, std::array<Lane, LaneCount>& lanes, Next next,
                Done done) {
  static_assert(LaneCount <= MostLanes);
  // Every point every lane may ask fits; one evaluation takes six at once.
  constexpr std::size_t MostAsked = 3 * MostLanes;
  constexpr std::size_t AtOnce = 6;
  // Starts searches until one asks; a search may end without asking.
  auto startAsking = [&](Lane& lane) {
    while (next(lane)) {
      lane.search.Resume();
      if (lane.search.Running()) return;
      done(lane);
      lane.search.End();
    }
  };
  for (Lane& lane : lanes) startAsking(lane);
  std::array<double, MostAsked> w{};
  std::array<const DensityTemperature*, MostAsked> terms{};
  std::array<double, MostAsked> densities{};
  for (;;) {
    std::size_t count = 0;
    for (Lane& lane : lanes) {
      if (!lane.search.Running()) continue;
      Question& question = lane.search.Asked();
      for (std::size_t m = 0; m < question.needed; ++m) {
        w[count] = question.w[m];
        terms[count++] = &lane.goal.terms;
      }
      question.answered = question.needed;
    }
    if (count == 0) return;
    for (Lane& lane : lanes) {
      if (!lane.search.Running()) continue;
      Question& question = lane.search.Asked();
      while (question.answered < question.count && count < AtOnce) {
        w[count] = question.w[question.answered++];
        terms[count++] = &lane.goal.terms;
      }
    }
    MixtureDensities(set, std::span(w).first(count), std::span(terms).first(count),
                     std::span(densities).first(count));
    // Back in the order asked: the needed ones first, then the extra ones.
    std::size_t at = 0;
    for (Lane& lane : lanes) {
      if (!lane.search.Running()) continue;
      Question& question = lane.search.Asked();
      for (std::size_t m = 0; m < question.needed; ++m) question.density[m] = densities[at++];
    }
    for (Lane& lane : lanes) {
      if (!lane.search.Running()) continue;
      Question& question = lane.search.Asked();
      for (std::size_t m = question.needed; m < question.answered; ++m) {
        question.density[m] = densities[at++];
      }
    }
    for (Lane& lane : lanes) {
      if (!lane.search.Running()) continue;
      lane.search.Resume();
      if (lane.search.Running()) continue;
      done(lane);
      lane.search.End();
      startAsking(lane);
    }
  }
}

bool IsTemperature(double t) { return t >= -20 && t <= 40; }

// One search in a lane of its own, with the given hint.
std::optional<long double> SolveAlone(const DensityCoefficients& set, const Goal& goal,
                                      Hint& hint) {
  std::array<Lane, 1> lanes;
  lanes[0].goal = goal;
  lanes[0].hint = hint;
  bool started = false;
  std::optional<long double> root;
  SideBySide(
      set, lanes,
      [&](Lane& lane) {
        if (std::exchange(started, true)) return false;
        lane.search = FindRoot(lane.frame, lane.goal, lane.hint);
        return true;
      },
      [&](Lane& lane) { root = lane.search.Root(); });
  hint = lanes[0].hint;
  return root;
}

Goal DensityGoal(const DensityCoefficients& set, long double rho, double t) {
  return {&set, DensityTemperatureAt(set, t), false, rho, 0};
}

}  // namespace

std::optional<long double> MassStrengthAt(const DensityCoefficients& set, long double rho,
                                          double t) {
  if (!IsTemperature(t)) return std::nullopt;
  // The last root of each thread: a table asks for neighbouring roots cell after cell.
  thread_local const DensityCoefficients* hintSet = nullptr;
  thread_local Hint hint;
  if (hintSet != &set) hint = {};
  hintSet = &set;
  return SolveAlone(set, DensityGoal(set, rho, t), hint);
}

void MassStrengthsAt(const DensityCoefficients& set, std::span<const long double> rho,
                     std::span<const double> t, std::span<std::optional<long double>> p) {
  // Six lanes, each through a stretch of its own of the cells: a cell's root is near its
  // neighbour's, the lane's hint.
  constexpr std::size_t LaneCount = MostLanes;
  std::array<Lane, LaneCount> lanes;
  std::array<std::size_t, LaneCount> end{};
  std::array<std::size_t, LaneCount> next{};
  const std::size_t n = rho.size();
  for (std::size_t k = 0; k < LaneCount; ++k) {
    next[k] = n * k / LaneCount;
    end[k] = n * (k + 1) / LaneCount;
  }
  auto index = [&](const Lane& lane) { return static_cast<std::size_t>(&lane - lanes.data()); };
  SideBySide(
      set, lanes,
      [&](Lane& lane) {
        const std::size_t k = index(lane);
        while (next[k] < end[k]) {
          const std::size_t cell = next[k]++;
          if (!IsTemperature(t[cell])) {
            p[cell] = std::nullopt;
            continue;
          }
          lane.cell = cell;
          lane.goal = DensityGoal(set, rho[cell], t[cell]);
          lane.search = FindRoot(lane.frame, lane.goal, lane.hint);
          return true;
        }
        return false;
      },
      [&](Lane& lane) { p[lane.cell] = lane.search.Root(); });
}

long double MassStrengthOf(const DensityCoefficients& set, long double q) {
  if (q <= 0) return 0;
  const long double q100 =
      MixtureDensity(set, FractionOf(100), ReferenceTemperature) / EthanolDensityAt20 * 100;
  if (q >= q100) return 100;
  // The last answer of each thread: a table asks the same q for every temperature of a row.
  thread_local const DensityCoefficients* lastSet = nullptr;
  thread_local long double lastQ = 0;
  thread_local long double lastP = 0;
  if (lastSet == &set && lastQ == q) return lastP;
  Hint hint;
  const Goal goal{&set, DensityTemperatureAt(set, ReferenceTemperature), true, q, q100};
  const long double p = SolveAlone(set, goal, hint).value_or(0);
  lastSet = &set;
  lastQ = q;
  lastP = p;
  return p;
}

}  // namespace destimer::oiml
