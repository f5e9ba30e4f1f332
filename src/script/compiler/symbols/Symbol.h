#pragma once

#include <memory>

#include <QByteArray>

#include "script/compiler/SourcePosition.h"

namespace quillix::script {

// What everything that can be declared has.
struct Symbol {
    QByteArray Name;     // upper-case; empty when anonymous
    QByteArray OrgName;  // as written
    QByteArray DeclareUnit;
    SourcePosition DeclarePos;
};

template <typename T>
std::unique_ptr<T> MakeSymbol(const Symbol& symbol) {
    auto made = std::make_unique<T>();
    static_cast<Symbol&>(*made) = symbol;
    return made;
}

}  // namespace quillix::script
