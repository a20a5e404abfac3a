#pragma once

#include <QObject>

#include <functional>

namespace tarvell::ui {

// Runs a piece of the start-up just after the application first paints a
// window, once that paint is on the screen: what the first frame does not
// show need not delay it.
class AfterFirstPaint : public QObject {
public:
    // The application owns the watcher, which goes once the work is done.
    static void run(std::function<void()> work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfterFirstPaint(std::function<void()> work, QObject* parent);

    std::function<void()> work_;
};

} // namespace tarvell::ui
