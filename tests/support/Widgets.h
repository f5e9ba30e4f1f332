#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "support/Printers.h"

namespace quillix::test {

// The descendant with this object name, whether it is shown or not.
template <class Widget = QWidget>
Widget& Child(const QObject& parent, const QString& name) {
    auto* child = parent.findChild<Widget*>(name);
    if (!child)
        throw std::runtime_error("There is no widget named " + name.toStdString());
    return *child;
}

inline void Click(const QObject& parent, const QString& buttonName) {
    Child<QAbstractButton>(parent, buttonName).click();
}

// The captions in view whose hot key an earlier one has taken.
inline QStringList SharedHotKeys(const QWidget& window) {
    QList<QKeySequence> taken;
    QStringList shared;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString caption = control->property("text").toString();
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!control->isVisible() || key.isEmpty() || control->inherits("QLineEdit"))
            continue;
        if (taken.contains(key))
            shared << caption;
        taken << key;
    }
    return shared;
}

// Plays the user in the modal windows that open while it lives: each gets the next step, which may
// open a further one. A window without a step, or a step without a window, fails the test.
class ModalUser {
public:
    using Step = std::function<void(QDialog&)>;

    ModalUser() { Poll(); }
    ~ModalUser() { EXPECT_TRUE(steps_.empty()) << "An expected window did not open"; }
    ModalUser(const ModalUser&) = delete;
    ModalUser& operator=(const ModalUser&) = delete;

    // The step must close its window.
    ModalUser& Then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }

    // Expects a message box that starts with this text.
    ModalUser& Answers(const QString& text, const QString& buttonName = "OK") {
        return Then([=](QDialog& box) {
            const QString shown = Child<QLabel>(box, "Message").text().replace(u'\n', u'\r');
            EXPECT_EQ(shown.left(text.size()), text);
            Click(box, buttonName);
        });
    }

    // Expects an input query.
    ModalUser& Enters(const QString& answer) {
        return Then([=](QDialog& query) {
            Child<QLineEdit>(query, "Edit").setText(answer);
            Click(query, "OK");
        });
    }

private:
    // A timer of its own each time, because one does not fire again while its step is running.
    void Poll() {
        QTimer::singleShot(1, &context_, [this] {
            Poll();
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (window && !busyWith_.contains(window))
                Handle(*window);
        });
    }

    void Handle(QDialog& window) {
        const QPointer<QDialog> guard(&window);
        busyWith_.push_back(&window);
        try {
            if (steps_.empty())
                throw std::runtime_error("Unexpected window " + window.windowTitle().toStdString());
            const Step step = std::move(steps_.front());
            steps_.pop_front();
            step(window);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            if (guard)
                window.reject();
        }
        busyWith_.pop_back();
    }

    QObject context_;
    std::deque<Step> steps_;
    QList<QDialog*> busyWith_;
};

}  // namespace quillix::test
