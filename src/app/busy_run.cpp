#include "app/busy_run.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <future>

namespace kolomir {

namespace {

// The run cannot stop half way, so the dialog offers no way out: no cancel button, and
// Escape and the close button do nothing.
class BusyDialog final : public QProgressDialog {
public:
    explicit BusyDialog(QWidget* parent) : QProgressDialog(parent) {
        setObjectName(QStringLiteral("BusyDialog"));
        if (parent != nullptr)
            setWindowTitle(parent->windowTitle());
        setLabelText(QStringLiteral("Checking the bets against every draw..."));
        setCancelButton(nullptr);
        setRange(0, 0);
        setMinimumDuration(0);
        setWindowModality(Qt::ApplicationModal);
        setWindowFlag(Qt::WindowCloseButtonHint, false);
    }
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

void RunWithBusyDialog(QWidget* parent, const std::function<void()>& work,
                       std::chrono::milliseconds delay) {
    // A short run simply holds the window, as any command does. A long one would leave it
    // unpainted, which desktops flag as "not responding".
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(delay) == std::future_status::timeout) {
        BusyDialog busy(parent);
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                loop.quit();
        });
        poll.start(20);
        busy.show();
        loop.exec();
    }
    done.get();
}

} // namespace kolomir
