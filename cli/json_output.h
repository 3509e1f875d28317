// --json: each answer as one JSON object on a line of its own, for programs that read the results
// (spreadsheets' importers, LIMS, notebooks) rather than people.
//
//   {"command":"density","inputs":["40","20"],"coefficients":"legacy",
//    "results":[{"name":"density","unit":"kg/m3","text":"935.14","value":935.14}]}
//   {"command":"density","inputs":["40","45"],"coefficients":"legacy",
//    "error":{"kind":"rejected","message":"Chybne zadané vstupné údaje"}}
//
// "command" is the catalogue's name of the command however it was written (1A-1, DENSITY), or the
// word as given when it names none; an oiml table adds "table". "inputs" are the argument words as
// given. "coefficients" is the set used, null for the US commands (no density set) and for a
// command that is not known. Every result has its name and unit from the catalogue, the text as
// printed without --json and its value as a number (the text itself when it is a JSON number, as
// nearly every text is; else the shortest form of the number it reads as; null for "-"). "kind" is
// the exit status's name: "rejected", "usage" or "float".
//
// The output is always valid JSON, whatever bytes came in: a byte that does not belong to a
// well-formed UTF-8 sequence is written as \ufffd (the replacement character), one for each such
// byte; control characters (C0, DEL, C1) and the line and paragraph separators as \u00XX and
// \u2028-style escapes; other text as the UTF-8 it is.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace destimer::cli {

// `text` as a JSON string, quotes included, appended to `json`.
void AppendJsonString(std::string_view text, std::string& json);

// Whether `text` is a number as JSON writes one ("-0.5", "935.14", "1e3"; not ".5", "+1", "-").
bool IsJsonNumber(std::string_view text);

// Runs the words of a command line or a batch line (words[0] the command, as RunWords takes them)
// and appends the answer's JSON object, without a newline; the answer's status.
Status AppendJsonCommand(std::span<const std::string_view> words, const Choices& choices,
                         std::string& json);

// The object of a batch line refused before its words were read (`why`: "line is not UTF-8
// text"), with the line's fields as its inputs and no command.
void AppendJsonRefusal(std::span<const std::string_view> fields, std::string_view why,
                       std::string& json);

}  // namespace destimer::cli
