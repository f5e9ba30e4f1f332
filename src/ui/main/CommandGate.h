#pragma once

#include <deque>
#include <functional>

#include <QObject>

namespace quillix {

// Lets one command of the main window run at a time. A command may let events run, in a real-time
// preview or while it asks a question, and relies on the files and the rules staying as they are.
class CommandGate : public QObject {
    Q_OBJECT

public:
    using Command = std::function<void()>;

    bool IsBusy() const { return busy_; }

    // Runs the command, after any that wait, and shows the error that it may raise. Does nothing
    // while another runs.
    void Run(const Command& command);
    // Runs the command from the event loop, as soon as no other does.
    void Enqueue(Command command);

signals:
    void Starting();
    void Finished();

private:
    void RunQueued();

    std::deque<Command> queue_;
    bool busy_ = false;
};

}  // namespace quillix
