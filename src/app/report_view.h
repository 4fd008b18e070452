// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/copy_limit.h"
#include "shell/report_caret.h"
#include "shell/report_layout.h"
#include "shell/report_store.h"

#include <QAbstractScrollArea>

#include <cstdint>
#include <memory>
#include <string>

namespace kolomir {

/// The report area: a read-only view over a report store that lays out and paints only the
/// rows in view, so a report of any size shows at once. Long lines wrap at the right edge; the
/// user scrolls, selects by mouse or keyboard and copies. A copy larger than the clipboard can
/// hold is not made: copyTooLarge says so instead of letting the clipboard cut it.
class ReportView : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// The most bytes a copy puts on the clipboard.
    static constexpr std::uint64_t kClipboardLimit = kolomir::kClipboardLimit;

    /// An empty report area.
    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    /// Shows `report`, which must not change while shown, with the caret at its end.
    void SetReport(std::shared_ptr<const ReportStore> report);
    /// Shows the report of `layout`, as SetReport does, without laying it out again when it
    /// was laid out for the area's WrapMetricsNow.
    void SetLayout(std::unique_ptr<ReportLayout> layout);
    /// How the area wraps at its present width and font.
    WrapMetrics WrapMetricsNow() const;
    /// The report shown; never null.
    const std::shared_ptr<const ReportStore>& Report() const { return report_; }
    /// The whole report as text, lines joined by '\n' (meant for small reports and tests).
    QString toPlainText() const;
    /// The selected bytes of the report.
    std::string SelectedBytes() const;
    /// Whether the caret stands at the end of the report.
    bool CaretAtEnd() const;
    /// The report rows in view, first to last, each as shown (meant for tests).
    QStringList VisibleRows() const;

public slots:
    /// Puts the selection on the clipboard, or reports it too large through copyTooLarge.
    void copy();
    /// Selects the whole report.
    void selectAll();

signals:
    /// A copy of `bytes` bytes was refused as larger than the clipboard can hold.
    void copyTooLarge(quint64 bytes);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowLaidOut();
    void Relayout();
    void UpdateScrollRange();
    int LayoutWidth() const;
    std::int64_t VisibleRowCount() const;
    std::int64_t TopRow() const;
    std::int64_t RowAtY(int y) const;
    std::uint64_t TextEnd() const;
    void EnsureCaretVisible();

    std::shared_ptr<const ReportStore> report_;
    std::unique_ptr<ReportLayout> layout_;
    int layoutWidth_ = -1;
    ReportCaret caret_;
};

} // namespace kolomir
