#pragma once

#include <QPainter>

namespace quillix {

// Puts a painter's settings back at the end of a scope.
class SavedPainter {
public:
    explicit SavedPainter(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~SavedPainter() { painter_.restore(); }
    Q_DISABLE_COPY_MOVE(SavedPainter)

private:
    QPainter& painter_;
};

}  // namespace quillix
