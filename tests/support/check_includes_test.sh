#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The include check on a planted tree: each case writes one source under src/ beside the real
# table, and the check must pass or name the line.
set -euo pipefail
checkout=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# file, its include line, what the check must print ("" for a pass)
while IFS='|' read -r file line expected; do
    rm -rf "$work/src" && mkdir -p "$work/docs" "$work/src/$(dirname "$file")"
    cp "$checkout/docs/ARCHITECTURE.md" "$work/docs/"
    printf '// planted\n%s\n' "$line" >"$work/src/$file"
    if output=$("$checkout/tools/check-includes" "$work"); then status=0; else status=$?; fi
    if [ -z "$expected" ]; then
        [ "$status" -eq 0 ] && continue
    elif [ "$status" -eq 1 ] && grep -qF -- "$expected" <<<"$output"; then
        continue
    fi
    echo "src/$file with $line: exit $status, printed:"
    echo "$output"
    failed=1
done <<'CASES'
report/ok.cpp|#include "model/model.h"|
report/ok.h|#include "report/kernel.h"|
shell/ok.cpp|#include <string>|
report/bad.cpp|#include "files/read_combs.h"|src/report/bad.cpp:2: src/report may not include src/files
model/bad.h|#include "platform/input_file.h"|src/model/bad.h:2: src/model may not include src/platform
app/bad.cpp|#include "report/run_check.h"|src/app/bad.cpp:2: src/app may not include src/report
files/bad.cpp|#include "read_error.h"|src/files/bad.cpp:2: "read_error.h": name a header by its folder
files/bad2.cpp|#include "files/../report/kernel.h"|src/files/bad2.cpp:2: "files/../report/kernel.h"
shell/bad.h|#include <QString>|src/shell/bad.h:2: <QString>: Qt headers belong in src/app
report/bad.h|#include <windows.h>|src/report/bad.h:2: <windows.h>: Windows headers belong in
nowhere/bad.cpp|#include "model/model.h"|the folder src/nowhere is not in the table
CASES
exit "$failed"
