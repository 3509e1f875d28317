// The Python module destimer._destimer: every catalogue entry as a function, defined in one loop
// over the catalogue (python/names.h gives the names), each answering as destimer-calc does.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "calc/extended_precision.h"
#include "cli/options.h"
#include "python/calls.h"
#include "python/names.h"

namespace py = pybind11;

namespace destimer::python {
namespace {

// What a call gave, with the shape of its arrays (none for a call of plain values).
struct Result {
  // The entry stays reachable through the static list from AllEntryNames, which is what the
  // getters read names, units and resultCount from.
  const CatalogueEntry* entry = nullptr;
  bool array = false;
  // The broadcast shape of the array arguments; empty for a plain call, so only a call with
  // `array` set reads it.
  std::vector<py::ssize_t> shape;
  std::size_t calls = 1;
  Outcomes outcomes;
};

// The exceptions, by the exit status destimer-calc gives the same failure.
struct Exceptions {
  // error is the common base and is set first in module init; the other three derive from it.
  py::object error, rejected, floatError, usage;
};
Exceptions& ModuleExceptions() {
  // Never destroyed: the interpreter may be gone by the time static objects are.
  static auto* exceptions = new Exceptions;
  return *exceptions;
}

py::object NewException(py::module_& m, const char* name, py::handle base, const char* doc) {
  // The qualified name is what Python shows as the exception's module and name.
  // PyErr_NewExceptionWithDoc returns a new reference, hence reinterpret_steal, and null when a
  // Python error is already set.
  const std::string qualified = std::string("destimer.") + name;
  py::object type = py::reinterpret_steal<py::object>(
      PyErr_NewExceptionWithDoc(qualified.c_str(), doc, base.ptr(), nullptr));
  if (!type) throw py::error_already_set();
  m.attr(name) = type;
  return type;
}

// Picks the exception type from the failed status; any status other than floatError or usage
// becomes RejectedInput. It attaches `index` to the exception and raises it.
[[noreturn]] void Raise(const Result& result) {
  const Exceptions& exceptions = ModuleExceptions();
  const py::object& type = result.outcomes.status == cli::Status::floatError ? exceptions.floatError
                           : result.outcomes.status == cli::Status::usage    ? exceptions.usage
                                                                             : exceptions.rejected;
  py::object error = type(result.outcomes.message);
  if (result.array) {
    // The failed call's place in the arrays, last axis fastest.
    std::vector<py::ssize_t> index(result.shape.size());
    std::size_t rest = result.outcomes.failedCall;
    // The flat call number is split into coordinates from the last axis back. With shape (2, 3)
    // and failedCall 4: 4 % 3 = 1, then rest 1, and 1 % 2 = 1, giving index (1, 1).
    for (std::size_t axis = index.size(); axis-- > 0;) {
      const auto extent = static_cast<std::size_t>(result.shape[axis]);
      index[axis] = static_cast<py::ssize_t>(rest % extent);
      rest /= extent;
    }
    error.attr("index") = py::tuple(py::cast(index));
  } else {
    error.attr("index") = py::none();
  }
  // The instance is set as the pending Python error, and error_already_set carries it out
  // unchanged, so its `index` attribute survives.
  PyErr_SetObject(type.ptr(), error.ptr());
  throw py::error_already_set();
}

// The text destimer-calc reads for a plain value: a str as it is, bytes as their bytes, an int in
// its decimals, a float (and whatever converts to one) as its shortest text.
std::string TextOf(py::handle value) {
  if (py::isinstance<py::str>(value)) return value.cast<std::string>();
  if (py::isinstance<py::bytes>(value)) return value.cast<std::string>();
  // bool is a subclass of int but is kept out here. It falls through to the float path, so True is
  // sent as the text "1".
  if (PyLong_Check(value.ptr()) && !PyBool_Check(value.ptr())) return py::str(value);
  // Anything that is not str, bytes or int is cast to double; an object that cannot convert raises
  // the cast error from pybind11.
  return NumberText(value.cast<double>());
}

// Only ndarray, list and tuple count as arrays, so any other iterable is treated as a plain value.
bool IsArrayLike(py::handle value) {
  return py::isinstance<py::array>(value) || py::isinstance<py::list>(value) ||
         py::isinstance<py::tuple>(value);
}

// Numbers of arrays as float64, held while the calculation reads them.
struct Columns {
  std::vector<Column> columns;
  std::vector<py::array_t<double>> held;
  std::vector<py::ssize_t> shape;
  std::size_t calls = 1;
  bool array = false;
};

// Plain arguments each become one fixed text for a single call. Once any argument is array-like,
// all of them go through numpy.asarray and are broadcast to one common shape.
Columns ColumnsOf(std::span<const py::object> arguments) {
  Columns columns;
  columns.array = std::ranges::any_of(arguments, IsArrayLike);
  if (!columns.array) {
    for (const py::object& argument : arguments) {
      Column column;
      column.fixed = TextOf(argument);
      columns.columns.push_back(std::move(column));
    }
    return columns;
  }
  const py::module_ numpy = py::module_::import("numpy");
  std::vector<py::object> arrays;
  py::list shapes;
  for (const py::object& argument : arguments) {
    arrays.push_back(numpy.attr("asarray")(argument));
    shapes.append(arrays.back().attr("shape"));
  }
  // numpy.broadcast_shapes raises when the shapes cannot be broadcast together, before any
  // calculation runs.
  const py::tuple shape = numpy.attr("broadcast_shapes")(*shapes);
  columns.shape = shape.cast<std::vector<py::ssize_t>>();
  columns.calls = 1;
  // calls is the product of the extents. With only 0-d arrays the shape is empty and calls stays
  // 1; an extent of 0 gives 0 calls.
  for (py::ssize_t extent : columns.shape) columns.calls *= static_cast<std::size_t>(extent);
  for (const py::object& array : arrays) {
    Column column;
    // A 0-d array is one value for every call, so it is read as a plain value.
    if (array.attr("ndim").cast<int>() == 0) {
      column.fixed = TextOf(array.attr("item")());
    } else if (std::string_view("biuf").find(
                   array.attr("dtype").attr("kind").cast<std::string>()) !=
               std::string_view::npos) {
      // forcecast and c_style turn the broadcast view into a contiguous float64 array in C order.
      // That way data() holds exactly `calls` doubles in call order.
      auto numbers = py::array_t<double, py::array::c_style | py::array::forcecast>(
          numpy.attr("broadcast_to")(array, shape));
      column.numbers = std::span<const double>(numbers.data(), columns.calls);
      // The span only points into `numbers`; keeping the array in `held` keeps that memory alive
      // while Calculate reads it.
      columns.held.push_back(std::move(numbers));
    } else {
      // The flattened broadcast list is in the same C order as the calls, so item k is the
      // argument of call k.
      const py::list items =
          numpy.attr("broadcast_to")(array, shape).attr("ravel")().attr("tolist")();
      for (py::handle item : items) column.texts.push_back(TextOf(item));
    }
    columns.columns.push_back(std::move(column));
  }
  return columns;
}

// The keywords' values as the options of destimer-calc set them, with the options' own messages.
Settings SettingsOf(const EntryNames& names, std::span<const py::object> keywords) {
  // Keywords line up with names.settings by index. A None keyword is skipped, leaving
  // destimer-calc's default in place.
  cli::OptionValues values;
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    if (keywords[i].is_none()) continue;
    if (const std::string error = names.settings[i]->apply(values, TextOf(keywords[i]));
        !error.empty()) {
      // The option's own error text is raised as a Python ValueError, before any argument is read.
      throw py::value_error(error);
    }
  }
  return values.choices;
}

// Settings are read before the columns, and both are built while the interpreter lock is held.
// Only Calculate runs without it, because it reads only C++ strings and spans into arrays kept
// alive in `columns`.
py::object Call(const EntryNames& names, std::span<const py::object> arguments,
                std::span<const py::object> keywords) {
  // The settings' numbers are read as destimer-calc reads its options' values, in extended
  // precision too; Calculate sets it again where it runs.
  SetExtendedPrecision();
  const Settings settings = SettingsOf(names, keywords);
  Columns columns = ColumnsOf(arguments);
  auto result = std::make_unique<Result>();
  result->entry = names.entry;
  result->array = columns.array;
  result->shape = columns.shape;
  result->calls = columns.calls;
  {
    py::gil_scoped_release released;
    result->outcomes = Calculate(*names.entry, columns.columns, columns.calls, settings);
  }
  // A failed run raises and never returns a Result. A successful one hands ownership of the heap
  // Result to Python.
  if (result->outcomes.status != cli::Status::ok) Raise(*result);
  return py::cast(std::move(result));
}

// Maps each index of a pack to py::object, so a pack of N indices spells N py::object parameters.
template <std::size_t>
using Object = py::object;

template <std::size_t... A, std::size_t... K>
void Define(py::module_& m, const EntryNames& names, std::index_sequence<A...>,
            std::index_sequence<K...>) {
  // Capturing `names` by reference holds up because it lives in the static vector behind
  // AllEntryNames for the life of the process.
  auto function = [&names](Object<A>... arguments, Object<K>... keywords) {
    const std::array<py::object, sizeof...(A)> given{std::move(arguments)...};
    const std::array<py::object, sizeof...(K)> chosen{std::move(keywords)...};
    return Call(names, given, chosen);
  };
  // Without settings no kw_only marker is added. With settings, each keyword can only be given by
  // name and defaults to None.
  if constexpr (sizeof...(K) == 0) {
    m.def(names.function.c_str(), function, py::arg(names.arguments[A].c_str())...,
          names.doc.c_str());
  } else {
    m.def(names.function.c_str(), function, py::arg(names.arguments[A].c_str())..., py::kw_only(),
          (py::arg(names.keywords[K].c_str()) = py::none())..., names.doc.c_str());
  }
}

inline constexpr std::size_t MaxKeywords = 8;

// Finds the compile-time K that equals the entry's runtime keyword count by counting up. For 2
// keywords it tries 0, 1 and 2 and then instantiates Define with K = 2; past MaxKeywords it throws
// at import.
template <std::size_t A, std::size_t K = 0>
void DefineWithKeywords(py::module_& m, const EntryNames& names) {
  if constexpr (K > MaxKeywords) {
    throw std::logic_error("more keywords than MaxKeywords: " + names.function);
  } else if (names.keywords.size() == K) {
    Define(m, names, std::make_index_sequence<A>(), std::make_index_sequence<K>());
  } else {
    DefineWithKeywords<A, K + 1>(m, names);
  }
}

// Does the same search over the argument count up to MaxArguments, then hands on to the keyword
// search.
template <std::size_t A = 0>
void DefineEntry(py::module_& m, const EntryNames& names) {
  if constexpr (A > MaxArguments) {
    throw std::logic_error("more arguments than MaxArguments: " + names.function);
  } else if (names.arguments.size() == A) {
    DefineWithKeywords<A>(m, names);
  } else {
    DefineEntry<A + 1>(m, names);
  }
}

// The texts of each call, or one result's, joined by a TAB as destimer-calc prints them.
std::string JoinedText(const Result& result, std::size_t call) {
  std::string text;
  for (std::size_t i = 0; i < result.entry->resultCount; ++i) {
    if (i > 0) text += '\t';
    text += result.outcomes.Text(call, i, result.entry->resultCount);
  }
  return text;
}

// A value for each call: itself for a plain call, else nested lists of the arrays' shape.
template <typename Make>
py::object PerCall(const Result& result, Make make) {
  using namespace pybind11::literals;
  // A plain call yields the single value itself, a one-axis array a flat list, and more axes
  // nested lists of the shape.
  if (!result.array) return make(0);
  py::list flat;
  for (std::size_t call = 0; call < result.calls; ++call) flat.append(make(call));
  if (result.shape.size() == 1) return flat;
  // An object array keeps each Python object as it is, so reshape and tolist give back the same
  // str objects, nested.
  py::object objects = py::module_::import("numpy").attr("array")(flat, "dtype"_a = "object");
  return objects.attr("reshape")(py::tuple(py::cast(result.shape))).attr("tolist")();
}

py::object ValuesOf(const Result& result, std::size_t index) {
  const std::vector<double>& values = result.outcomes.values[index];
  if (!result.array) return py::float_(values[0]);
  // The values are in call order, which is C order, so a straight copy fills the array of the
  // broadcast shape.
  py::array_t<double> array(result.shape);
  std::copy(values.begin(), values.end(), array.mutable_data());
  return array;
}

// Builds one tuple slot for each result of the entry, in the catalogue's order of results.
py::tuple EachResult(const Result& result, const std::function<py::object(std::size_t)>& make) {
  py::tuple tuple(result.entry->resultCount);
  for (std::size_t i = 0; i < result.entry->resultCount; ++i) tuple[i] = make(i);
  return tuple;
}

void DefineResult(py::module_& m) {
  using namespace pybind11::literals;
  py::class_<Result>(m, "Result",
                     "What a calculation gave: .text as destimer-calc prints it (the texts "
                     "joined by a TAB), .texts each result's text, .value the number (a tuple "
                     "when there are several results), .values each result's; for arrays in, "
                     "lists of texts and numpy arrays of values of their shape.")
      .def_property_readonly("command", [](const Result& r) { return std::string(r.entry->name); })
      .def_property_readonly("names",
                             [](const Result& r) {
                               return EachResult(r, [&](std::size_t i) {
                                 return py::str(std::string(r.entry->results[i].name));
                               });
                             })
      .def_property_readonly("units",
                             [](const Result& r) {
                               return EachResult(r, [&](std::size_t i) {
                                 return py::str(std::string(r.entry->results[i].unit));
                               });
                             })
      .def_property_readonly(
          "text",
          [](const Result& r) {
            return PerCall(r, [&](std::size_t call) { return py::str(JoinedText(r, call)); });
          })
      .def_property_readonly(
          "texts",
          [](const Result& r) {
            return EachResult(r, [&](std::size_t i) {
              return PerCall(r, [&](std::size_t call) {
                return py::str(std::string(r.outcomes.Text(call, i, r.entry->resultCount)));
              });
            });
          })
      .def_property_readonly("value",
                             [](const Result& r) -> py::object {
                               // With one result `value` is the bare float or array; with more it
                               // is a tuple, like `values`.
                               if (r.entry->resultCount == 1) return ValuesOf(r, 0);
                               return EachResult(r, [&](std::size_t i) { return ValuesOf(r, i); });
                             })
      .def_property_readonly("values",
                             [](const Result& r) {
                               return EachResult(r, [&](std::size_t i) { return ValuesOf(r, i); });
                             })
      .def("__repr__", [](const Result& r) {
        // For arrays only the call count is shown, which keeps the repr short whatever the size.
        std::string shown = r.array ? std::to_string(r.calls) + " calls" : JoinedText(r, 0);
        return "<destimer.Result of " + std::string(r.entry->name) + ": " + shown + ">";
      });
}

py::list CatalogueInfo() {
  using namespace pybind11::literals;
  py::list entries;
  for (const EntryNames& names : AllEntryNames()) {
    const CatalogueEntry& entry = *names.entry;
    py::list arguments, results;
    for (std::size_t i = 0; i < entry.argumentCount; ++i) {
      // Argument names come from the Python identifiers, while units come from the catalogue
      // entry.
      arguments.append(py::make_tuple(names.arguments[i], std::string(entry.arguments[i].unit)));
    }
    for (const ResultName& r : entry.Results()) {
      results.append(py::make_tuple(std::string(r.name), std::string(r.unit)));
    }
    entries.append(py::dict("function"_a = names.function, "command"_a = std::string(entry.name),
                            "command_word"_a = std::string(CommandWord(entry)),
                            "page_alias"_a = std::string(entry.pageAlias),
                            "arguments"_a = arguments, "keywords"_a = names.keywords,
                            "results"_a = results));
  }
  return entries;
}

}  // namespace
}  // namespace destimer::python

PYBIND11_MODULE(_destimer, m) {
  using namespace destimer::python;
  // As destimer-calc's main() does; every call sets it again on its own thread.
  destimer::SetExtendedPrecision();
  m.doc() = "The calculators of Destimer: every entry of the catalogue, as destimer-calc runs it.";
  Exceptions& exceptions = ModuleExceptions();
  // Error is created first because the three below take it as their base, so `except
  // destimer.Error` catches all of them.
  exceptions.error = NewException(m, "Error", PyExc_ValueError,
                                  "A calculation failed; the message is destimer-calc's.");
  exceptions.rejected = NewException(m, "RejectedInput", exceptions.error,
                                     "Rejected input (destimer-calc's status 1).");
  exceptions.floatError = NewException(m, "FloatError", exceptions.error,
                                       "A floating-point error (destimer-calc's status 3).");
  exceptions.usage = NewException(m, "UsageError", exceptions.error,
                                  "A material's name that names several (status 2).");
  DefineResult(m);
  // One Python function is defined for each entry, in catalogue order, each with a body
  // instantiated for its own argument and keyword counts.
  for (const EntryNames& names : AllEntryNames()) DefineEntry(m, names);
  m.def("catalogue", &CatalogueInfo,
        "Every function with its command, page alias, arguments and results (name, unit).");
  m.def("_stubs", &Stubs, "The text of destimer/__init__.pyi, from the catalogue.");
}
