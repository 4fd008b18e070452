// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a test binary finds its fixtures and the programs it starts. The values come from a
// small source that CMake generates for each binary (kolomir_test_paths), not from definitions
// on every compile's command line: the test sources then compile alike in a clone at any path,
// and the compiler cache gives them back. A binary defines only the ones it is given.

namespace kolomir::test {

/// tests/data.
extern const char kTestData[];
/// The real draw history beside the checkout; it may be missing.
extern const char kRealHistory[];
/// The locales that the tests switching to them build first.
extern const char kTestLocales[];
/// data/sample.
extern const char kSampleData[];
/// The programs the tests start.
extern const char kReportBinary[];
extern const char kDrawsBinary[];
extern const char kWindowBinary[];
extern const char kProgram[];
extern const char kWindowReport[];
/// The desktop entry that is installed.
extern const char kDesktopEntry[];
/// The private runtime folder of the window tests.
extern const char kAppTestRuntime[];

} // namespace kolomir::test
