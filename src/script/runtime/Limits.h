#pragma once

// What a script may use up. Going beyond a limit is an error that the script can catch, except
// for the last one, which ends the run.

#include <chrono>
#include <cstddef>
#include <cstdint>

#include <QtGlobal>

namespace quillix::script {

// "Out Of Memory": variables, stack items, fields and elements alive at one time, together.
inline constexpr std::size_t kMaxLiveValues = std::size_t{1} << 23;
// "Out Of Memory": bytes of a string, UTF-16 units of a WideString.
inline constexpr qsizetype kMaxTextLength = qsizetype{1} << 28;
// "Out Of Memory": bytes of all the texts and Variant arrays alive at one time, together.
inline constexpr std::size_t kMaxTextBytes = std::size_t{1} << 30;
// "Out Of Memory": bytes made for one array that becomes a Variant, or for one native call.
inline constexpr std::size_t kMaxConversionBytes = std::size_t{1} << 28;
// "Out Of Memory": Variant arrays inside each other.
inline constexpr int kMaxVariantDepth = 64;

// "Out Of Stack Range": procedure calls under way, and open try statements.
inline constexpr std::size_t kMaxCallDepth = 20'000;
inline constexpr std::size_t kMaxTryDepth = 100'000;
// "Out Of Stack Range": calls from native code back into the script. Each takes machine stack.
inline constexpr int kMaxNestedRuns = 64;

// Work that one run may do, that of its callbacks from native code included. It stops a script
// that would never end, however much each round of its loop does, and on the same file on every
// machine, since it counts work rather than time. Each price is measured (the benchmark
// script_work_units), so that a unit takes about as long whatever buys it: an instruction costs
// one unit, and so does each part of a record or array that is copied; each one made costs
// kValueWork. Text operations cost a unit for every 64 bytes that they make, copy, compare or
// search (a WideString character is two bytes), converting a text to another case four times as
// much, stepping through it unit by unit (trimming it, reading a number or a path in it, splitting
// it, or making it the other kind of text, wherever that happens) eight times, mapping an 8-bit
// text's case twelve times, collating it sixteen times (48 beyond Latin letters), and parsing it 24
// times; each buffer made costs kBufferWork besides, and an error's text, which is copied on its
// way to the try statement that takes it, eight times what copying it once does. A real number
// calculated or compared, a Variant made or calculated, a call of a built-in or host routine, a
// call of native code and an error raised cost the fixed amounts below; the routines that look at
// one part of a text (TextWork::Part) cost nothing for the call, so that going through a long text
// a character at a time stays cheap. Time spent in Sleep or waiting for a program costs none (see
// the limits of pauses and programs below).
inline constexpr std::int64_t kMaxWorkPerRun = 200'000'000;
// Behind the count stands a limit of time, which nothing escapes: the time that one run takes,
// but for the time that it waits in Sleep or for a program. A script that the count lets through
// takes at most about half of it.
inline constexpr std::chrono::milliseconds kMaxTimePerRun{8'000};
// What the time limit leaves out is bounded too. Sleep may pause a run for this long in all, and a
// run may start this many programs; each program is waited for as long as it runs. Either ends the
// run once it is used up, as the two limits above do.
inline constexpr std::chrono::milliseconds kMaxPausePerRun{5'000};
inline constexpr int kMaxProgramsPerRun = 100;
inline constexpr std::int64_t kTextBytesPerWork = 64;
inline constexpr std::int64_t kConversionFactor = 4;
inline constexpr std::int64_t kScanFactor = 8;
inline constexpr std::int64_t kRecodeFactor = 12;
inline constexpr std::int64_t kErrorTextFactor = 8;
inline constexpr std::int64_t kCollationFactor = 16;
// The collator has a fast path for Latin letters; a text with any other character takes it through
// every level of each, several times as long.
inline constexpr std::int64_t kSlowCollationFactor = 48;
inline constexpr std::int64_t kParseFactor = 24;
inline constexpr std::int64_t kSearchStepsPerWork = 4;
inline constexpr std::int64_t kValueWork = 2;
inline constexpr std::int64_t kBufferWork = 4;
inline constexpr std::int64_t kRealWork = 4;
inline constexpr std::int64_t kVariantWork = 24;
inline constexpr std::int64_t kRoutineCallWork = 16;
inline constexpr std::int64_t kNativeCallWork = 300;
// Each value that goes to native code or comes back from it, and each text besides.
inline constexpr std::int64_t kNativeValueWork = 3;
inline constexpr std::int64_t kNativeTextWork = 12;
inline constexpr std::int64_t kErrorWork = 2'000;
// A number read from a Variant's text is read as an integer and, failing that, as a real: each is
// a step of its own through every unit.
inline constexpr std::int64_t kVariantNumberFactor = 2 * kParseFactor;
// Writing a real number's digits takes up to a microsecond or two.
inline constexpr std::int64_t kNumberTextWork = 150;

}  // namespace quillix::script
