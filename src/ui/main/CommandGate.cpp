#include "ui/main/CommandGate.h"

#include <QScopedValueRollback>
#include <QTimer>

#include "ui/forms/Controls.h"

namespace quillix {

void CommandGate::Run(const Command& command) {
    if (busy_)
        return;
    queue_.push_back(command);
    RunQueued();
}

void CommandGate::Enqueue(Command command) {
    queue_.push_back(std::move(command));
    QTimer::singleShot(0, this, &CommandGate::RunQueued);
}

void CommandGate::RunQueued() {
    if (busy_ || queue_.empty())
        return;
    const QScopedValueRollback busy(busy_, true);
    emit Starting();
    for (; !queue_.empty(); queue_.pop_front())
        ShowingErrors(queue_.front());
    emit Finished();
}

}  // namespace quillix
