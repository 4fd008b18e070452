// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers of the windows' controls, menu items and resources. The resource script includes
// this file too, so it holds only #defines; the window tests find controls by these numbers.

// The window classes, by which a test finds the windows.
#define KOLOMIR_FORM1_CLASS L"KolomirTForm1"
#define KOLOMIR_REPORT_CLASS L"KolomirReportView"
#define KOLOMIR_ABOUT_CLASS L"KolomirTAboutForm"
#define KOLOMIR_BUSY_CLASS L"KolomirBusy"
#define KOLOMIR_TABLE_CLASS L"KolomirTableView"
#define KOLOMIR_CHART_CLASS L"KolomirChartView"
#define KOLOMIR_NUMBERS_CLASS L"KolomirNumbersView"
#define KOLOMIR_ADD_DRAW_CLASS L"KolomirAddDraw"
#define KOLOMIR_PASTE_DRAWS_CLASS L"KolomirPasteDraws"

// Controls of the main window.
#define IDC_MEMO1 101
#define IDC_BUTTON_SHOW 102
#define IDC_CHECK_SHABLON 103
#define IDC_IMAGE_BANNER 104
#define IDC_TABS 105
#define IDC_TABLE_BETS 106
#define IDC_TABLE_NUMBERS 107
#define IDC_CHART_NUMBERS 108
#define IDC_NUMBERS_PANE 109

// The menu items are numbered by their commands (shell/window_design.h), from 201.

// The About dialog.
#define IDC_LABEL1 301
#define IDC_LABEL2 302
#define IDC_LABEL3 303
#define IDC_LABEL4 304
#define IDC_LABEL5 305
#define IDC_LABEL6 306
#define IDC_BUTTON_CLOSE 307
#define IDC_IMAGE1 308

// The busy dialog.
#define IDC_BUSY_LABEL 401
#define IDC_BUSY_STOP 402

// Add draw... and Paste draws...; "Cancel" is IDCANCEL, which Escape gives too.
#define IDC_EDIT_DRAW 501
// The six numbers' boxes are IDC_EDIT_NUMBER1 + 0..5.
#define IDC_EDIT_NUMBER1 502
#define IDC_DRAW_MESSAGE 508
#define IDC_BUTTON_ADD 509
#define IDC_PASTE_HINT 511
#define IDC_EDIT_PASTED 512
#define IDC_LIST_PREVIEW 513
#define IDC_PASTE_SUMMARY 514
#define IDC_LABEL_DRAW 515
#define IDC_LABEL_NUMBERS 516

// Resources.
#define IDI_KOLOMIR 1
#define IDB_BANNER 10
#define IDB_ABOUT 11
// The pictures at twice their size, for a scaled screen.
#define IDB_BANNER_2X 20
#define IDB_ABOUT_2X 21

// WM_COPYDATA kinds by which a test answers the next file dialog instead of the player: the data
// is the UTF-16 path, without its terminating zero. The window takes them only when it was started
// with KOLOMIR_ANSWERS_VARIABLE set, so that no other program on the desktop can choose the files
// a player's window opens or overwrites.
#define KOLOMIR_ANSWERS_VARIABLE L"KOLOMIR_TEST_ANSWERS"
#define KOLOMIR_ANSWER_OPEN 0x4B4F01
#define KOLOMIR_ANSWER_SAVE 0x4B4F02
