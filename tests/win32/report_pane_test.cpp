// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 report area in this process: what its keys select and Ctrl+C puts on the clipboard,
// and the copy it refuses as too large for the clipboard.

#include "shell/copy_limit.h"
#include "shell/report_store.h"
#include "win32/control_ids.h"
#include "win32/gdi.h"
#include "win32/report_pane.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace kolomir::win32 {
namespace {

std::optional<std::wstring> ClipboardText() {
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    std::optional<std::wstring> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void PutOnClipboard(const std::wstring& text) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::wmemcpy(static_cast<wchar_t*>(GlobalLock(memory)), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// Keys as the pane reads them: `held` (Ctrl, Shift) down in this thread's keyboard state.
void Press(HWND pane, WPARAM key, std::initializer_list<int> held) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    for (const int modifier : held)
        keys[modifier] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(pane, WM_KEYDOWN, key, 0);
    for (const int modifier : held)
        keys[modifier] = 0;
    SetKeyboardState(keys);
}

void PressWithControl(HWND pane, WPARAM key) {
    Press(pane, key, {VK_CONTROL});
}

class ReportPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReportPane::Register(GetModuleHandleW(nullptr));
        parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        pane_ =
            std::make_unique<ReportPane>(parent_, IDC_MEMO1, RECT{0, 0, 300, 300}, font_.Handle(),
                                         [this](std::uint64_t bytes) { refused_ = bytes; });
    }
    void TearDown() override {
        pane_.reset();
        DestroyWindow(parent_);
    }
    // Shows `report` as a run's report comes, laid out for the pane.
    void Show(std::shared_ptr<const ReportStore> report) {
        pane_->Present(std::make_unique<ReportLayout>(std::move(report), pane_->Area().Metrics()));
    }

    Font font_{8};
    HWND parent_ = nullptr;
    std::unique_ptr<ReportPane> pane_;
    std::uint64_t refused_ = 0;
};

TEST_F(ReportPaneTest, KeysSelectAndControlCCopiesAsWindowsText) {
    auto report = std::make_shared<ReportStore>();
    report->Print("1: 23");
    report->Print("");
    report->Print("Ставок = 1");
    Show(report);
    PutOnClipboard(L"before");
    // With nothing selected a copy leaves the clipboard alone.
    PressWithControl(pane_->Handle(), 'C');
    EXPECT_EQ(ClipboardText(), L"before");

    PressWithControl(pane_->Handle(), 'A');
    PressWithControl(pane_->Handle(), 'C');
    EXPECT_EQ(ClipboardText(), L"1: 23\r\n\r\nСтавок = 1");
    EXPECT_EQ(refused_, 0u);

    // The keys that move the caret, with Shift to select: the first line; then from the end up
    // to the empty line.
    PressWithControl(pane_->Handle(), VK_HOME);
    Press(pane_->Handle(), VK_END, {VK_SHIFT});
    PressWithControl(pane_->Handle(), 'C');
    EXPECT_EQ(ClipboardText(), L"1: 23");
    PressWithControl(pane_->Handle(), VK_END);
    Press(pane_->Handle(), VK_UP, {VK_SHIFT});
    PressWithControl(pane_->Handle(), 'C');
    EXPECT_EQ(ClipboardText(), L"\r\nСтавок = 1");

    // WM_GETTEXT gives the report's own bytes, each line ended by '\n'.
    wchar_t text[64] = {};
    SendMessageW(pane_->Handle(), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"1: 23\n\nСтавок = 1\n");
}

TEST_F(ReportPaneTest, ACopyLargerThanTheClipboardTakesIsRefusedWhole) {
    auto report = std::make_shared<ReportStore>();
    const std::string line(1000, '2');
    while (report->Size() <= kClipboardLimit + 1)
        report->Print(line);
    Show(report);
    PutOnClipboard(L"before");
    pane_->SelectAll();
    pane_->Copy();
    // The whole text but its last '\n'.
    EXPECT_EQ(refused_, report->Size() - 1);
    EXPECT_EQ(ClipboardText(), L"before");
}

} // namespace
} // namespace kolomir::win32
