// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/table_control.h"

#include "win32/control_ids.h"
#include "win32/scroll_bar.h"

#include <windowsx.h>

#include <algorithm>

namespace kolomir::win32 {

namespace {

// The report's red, in which a table's marked texts stand out.
constexpr COLORREF kMarked = RGB(255, 0, 0);

// The keys that OnKey hands to the table as steps, each with the state of Shift and Ctrl.
constexpr struct {
    WPARAM key;
    TableKey table;
} kTableKeys[] = {
    {VK_UP, TableKey::Up},         {VK_DOWN, TableKey::Down},   {VK_PRIOR, TableKey::PageUp},
    {VK_NEXT, TableKey::PageDown}, {VK_HOME, TableKey::Home},   {VK_END, TableKey::End},
    {VK_LEFT, TableKey::Left},     {VK_RIGHT, TableKey::Right}, {VK_SPACE, TableKey::Space},
};

// Copies the font's whole description and changes only the weight, so the bold text keeps the face
// and size of the rest.
LOGFONTW BoldOf(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    description.lfWeight = FW_BOLD;
    return description;
}

// ExtTextOutW with ETO_OPAQUE and no text fills the box with the background colour, so no brush
// has to be made. The DC keeps that background colour afterwards; text drawn in TRANSPARENT mode
// does not show it.
void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    const RECT box{left, top, right, bottom};
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
}

} // namespace

void TableControl::Register(HINSTANCE instance) {
    WNDCLASSEXW type =
        WindowClass(instance, &OwnedProcedure<TableControl>, KOLOMIR_TABLE_CLASS, IDC_ARROW);
    type.hbrBackground = nullptr; // painted whole, through a buffer
    RegisterClassExW(&type);
}

TableControl::TableControl(HWND parent, int id, const RECT& frame, HFONT font, TableView& table,
                           std::function<void(std::uint64_t)> copyTooLarge)
    : table_(table), font_(font), bold_(BoldOf(font)), copyTooLarge_(std::move(copyTooLarge)) {
    // A memory DC kept only for measuring, with the table's font selected, so widths can be asked
    // for outside painting.
    const HDC measure = CreateCompatibleDC(nullptr);
    SelectObject(measure, font_);
    measure_ = std::shared_ptr<HDC__>(measure, [](HDC dc) { DeleteDC(dc); });
    TEXTMETRICW text{};
    GetTextMetricsW(measure, &text);
    textHeight_ = int(text.tmHeight);
    rowHeight_ = textHeight_ + Scaled(4);
    SIZE zero{};
    GetTextExtentPoint32W(measure, L"0", 1, &zero);
    // The closure shares ownership of the DC, so the DC lives as long as any copy of the closure
    // does. Widths are measured on the UTF-16 form, the same that PaintCells draws.
    table_.SetFont(rowHeight_, int(zero.cx), [dc = measure_](std::string_view utf8) {
        const std::wstring wide = Wide(utf8);
        SIZE size{};
        GetTextExtentPoint32W(dc.get(), wide.c_str(), int(wide.size()), &size);
        return int(size.cx);
    });
    window_ = CreateWindowExW(
        WS_EX_CLIENTEDGE, KOLOMIR_TABLE_CLASS, L"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP, frame.left, frame.top,
        frame.right - frame.left, frame.bottom - frame.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), this);
    // Keys and clicks may come before the first paint.
    RECT client{};
    GetClientRect(window_, &client);
    table_.Resize(int(client.right), int(client.bottom));
    Refresh();
}

TableControl::~TableControl() {
    // The window may be gone already, as a parent destroys its children with itself. If it is not,
    // the user data is cleared first, so that the messages DestroyWindow sends find no pointer to
    // a control half taken down.
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

// The bars come first, since showing or hiding one changes the client area that is then painted.
void TableControl::Refresh() {
    SyncBars();
    InvalidateRect(window_, nullptr, FALSE);
}

void TableControl::SyncBars() {
    // A bar that comes or goes changes the room the other has; twice settles both.
    syncing_ = true;
    // Say the rows just fit but the columns do not. The first pass shows the horizontal bar, which
    // takes height from the rows; the second finds them too tall and shows the vertical bar. A bar
    // that comes or goes sends WM_SIZE from within SetScrollBar, and syncing_ keeps Handle from
    // starting another Refresh there.
    for (int pass = 0; pass < 2; ++pass) {
        SetScrollBar(window_, SB_VERT, table_.Vertical());
        SetScrollBar(window_, SB_HORZ, table_.Horizontal());
        RECT client{};
        GetClientRect(window_, &client);
        table_.Resize(int(client.right), int(client.bottom));
    }
    syncing_ = false;
}

// Draws the texts only; the caller has filled the background. `text` is the colour for unmarked
// runs, while marked ones keep their red, in a selected row too.
void TableControl::PaintCells(HDC dc, const std::vector<TableView::PaintCell>& cells, int y,
                              int height, COLORREF text) const {
    // Centres the text in the row: a row of 19 pixels with text of 15 leaves 2 above it.
    const int top = y + (height - textHeight_) / 2;
    for (const TableView::PaintCell& cell : cells) {
        // Each run is clipped to its cell, so a long text stops at the column's edge instead of
        // running into the next.
        const RECT box{cell.x, y, cell.x + cell.width, y + height};
        for (const TableView::TextRun& run : cell.runs) {
            const std::wstring wide = Wide(run.text);
            SetTextColor(dc, run.marked ? kMarked : text);
            ExtTextOutW(dc, run.x, top, ETO_CLIPPED, &box, wide.c_str(), UINT(wide.size()),
                        nullptr);
        }
    }
}

// Paints from back to front: the background, the rows, then the header and the footer, which cover
// any row that is scrolled partly under them.
void TableControl::Paint(HDC dc, const RECT& client) const {
    const int width = int(client.right);
    Fill(dc, 0, 0, width, int(client.bottom), GetSysColor(COLOR_WINDOW));
    const HGDIOBJ oldFont = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    const bool focused = GetFocus() == window_;

    for (const TableView::PaintRow& row : table_.Rows()) {
        COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
        if (row.selected) {
            // A table without the focus keeps its selection in the face colour, as list views do.
            Fill(dc, 0, row.y, width, row.y + row.height,
                 GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
            text = GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
        }
        PaintCells(dc, row.cells, row.y, row.height, text);
        if (row.current && focused) {
            const RECT frame{0, row.y, width, row.y + row.height};
            // DrawFocusRect makes its dotted pattern from the DC's text and background colours,
            // which the fills and cells before it have changed.
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            DrawFocusRect(dc, &frame);
        }
    }

    const std::vector<TableView::HeaderCell> header = table_.Header();
    if (!header.empty()) {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        Fill(dc, 0, 0, width, rowHeight_, face);
        // The header's cells are gathered here and their texts drawn after the loop, over the
        // fills and sort marks.
        std::vector<TableView::PaintCell> cells;
        const int line = std::max(1, Scaled(1));
        for (const TableView::HeaderCell& cell : header) {
            cells.push_back(cell.cell);
            const int right = cell.cell.x + cell.cell.width;
            // The dividing line lies inside the cell, at its right edge: a cell at 0, 80 wide, has
            // a one-pixel line at 79.
            Fill(dc, right - line, 0, right, rowHeight_, shadow);
            if (cell.sort != TableView::SortMark::None) {
                // A small triangle over the middle of the header's text, clear of it: up for
                // ascending.
                const int middle = cell.cell.x + cell.cell.width / 2;
                const int half = Scaled(3);
                const int high = Scaled(1);
                const int low = Scaled(4);
                const bool up = cell.sort == TableView::SortMark::Ascending;
                // Down is positive in y. At 100% scale a cell at 100, 60 wide, has its middle at
                // 130: the base runs from 127 to 133, and for ascending it lies at y 4 with the
                // tip at y 1.
                const POINT mark[] = {{middle - half, up ? low : high},
                                      {middle + half, up ? low : high},
                                      {middle, up ? high : low}};
                const HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_BTNTEXT));
                const HGDIOBJ oldBrush = SelectObject(dc, brush);
                // Without the null pen Polygon would also outline the triangle, in the DC's
                // current pen.
                const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
                Polygon(dc, mark, 3);
                SelectObject(dc, oldPen);
                // The brush must be out of the DC before it is deleted.
                SelectObject(dc, oldBrush);
                DeleteObject(brush);
            }
        }
        Fill(dc, 0, rowHeight_ - line, width, rowHeight_, shadow);
        PaintCells(dc, cells, 0, rowHeight_, GetSysColor(COLOR_BTNTEXT));
    }

    if (const std::optional<TableView::PaintRow> footer = table_.Footer()) {
        Fill(dc, 0, footer->y, width, footer->y + footer->height, GetSysColor(COLOR_BTNFACE));
        Fill(dc, 0, footer->y, width, footer->y + std::max(1, Scaled(1)),
             GetSysColor(COLOR_BTNSHADOW));
        // The bold font stays selected to the end; the last line puts back the font the DC came
        // with, whichever of the two is in it.
        SelectObject(dc, bold_.Handle());
        PaintCells(dc, footer->cells, footer->y, footer->height, GetSysColor(COLOR_BTNTEXT));
    }
    SelectObject(dc, oldFont);
}

void TableControl::Copy() {
    const TableView::CopyResult copy = table_.Copy();
    if (copy.refused != 0)
        copyTooLarge_(copy.refused);
    // With nothing to copy the clipboard keeps its content.
    if (!copy.text.empty())
        PutOnClipboard(window_, copy.text);
}

void TableControl::OnKey(WPARAM key) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    // The shortcuts return at once, so a key taken here is not looked up as a step as well.
    if (control && (key == 'C' || key == VK_INSERT)) {
        Copy();
        return;
    }
    if (control && key == 'A') {
        table_.SelectAll();
        Refresh();
        return;
    }
    for (const auto& [code, step] : kTableKeys)
        if (key == code) {
            table_.Key(step, GetKeyState(VK_SHIFT) < 0, control);
            Refresh();
        }
}

LRESULT TableControl::Handle(UINT message, WPARAM w, LPARAM l) {
    // Both models are passed, so WM_HSCROLL is handled here too. Refresh then brings the bars to
    // the new positions.
    if (ScrollMessage(window_, message, w, table_.VerticalScroll(), &table_.HorizontalScroll())) {
        Refresh();
        return 0;
    }
    switch (message) {
    case WM_PAINT:
        PaintThroughBuffer(window_, [this](HDC dc, const RECT& client) { Paint(dc, client); });
        return 0;
    // A request to draw into a DC the sender supplies in `w`, as for a picture of the window: the
    // same Paint, without the buffer and without ending a pending WM_PAINT.
    case WM_PRINTCLIENT: {
        RECT client{};
        GetClientRect(window_, &client);
        Paint(reinterpret_cast<HDC>(w), client);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
        // The table learns the new size in either case; only a resize that SyncBars did not cause
        // itself goes on to set the bars.
        table_.Resize(LOWORD(l), HIWORD(l));
        if (!syncing_)
            Refresh();
        return 0;
    case WM_GETDLGCODE:
        // The arrows and Page keys move in the table; Tab still moves on.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        OnKey(w);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The focus decides the colour of the selected rows and whether the current row has its
        // frame.
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(window_);
        // Keeps the moves and the release coming while a drag goes outside the table.
        SetCapture(window_);
        selecting_ = true;
        table_.Click(GET_X_LPARAM(l), GET_Y_LPARAM(l), (w & MK_SHIFT) != 0, (w & MK_CONTROL) != 0);
        Refresh();
        return 0;
    case WM_MOUSEMOVE:
        // The button is checked as well as the flag, so a move without it held selects nothing.
        if (selecting_ && (w & MK_LBUTTON) != 0) {
            table_.Drag(GET_X_LPARAM(l), GET_Y_LPARAM(l));
            Refresh();
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (selecting_) {
            // ReleaseCapture re-enters this case through WM_CAPTURECHANGED, so the flag has to be
            // down before it. When the capture was taken away instead, there is nothing to
            // release.
            selecting_ = false;
            if (message == WM_LBUTTONUP)
                ReleaseCapture();
        }
        return 0;
    case WM_NCDESTROY:
        // The last message a window gets: its user data is cleared here, also when the parent's
        // destruction took the window down before the control.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        return DefWindowProcW(window_, message, w, l);
    default:
        return DefWindowProcW(window_, message, w, l);
    }
}

} // namespace kolomir::win32
