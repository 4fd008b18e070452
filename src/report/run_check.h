#pragma once

#include "model/model.h"
#include "report/match_counter.h"
#include "report/report_sink.h"

#include <string_view>

namespace kolomir {

/// Checks every bet against draws 1..DrawCursor − 1 and writes the whole report to `sink`:
/// Clear once, then one Print per line. `shablon` adds the band counters to each draw line;
/// `decimalSeparator` is the locale's. Refills Kols and BandCounters; changes no other table.
void RunCheck(Model& model, bool shablon, ReportSink& sink,
              std::string_view decimalSeparator = ".");

/// RunCheck with the match counts taken from `counter`; the report is the same for every
/// counter that counts as LiteralMatchCounter does.
void RunCheckWith(Model& model, bool shablon, ReportSink& sink, std::string_view decimalSeparator,
                  MatchCounter& counter);

} // namespace kolomir
