#pragma once

#include <memory>
#include <vector>

#include <QObject>

namespace quillix {

class TWideComponentHelper;

// At most one helper a component, ordered by the component's address.
using WideComponentHelpers = std::vector<std::unique_ptr<TWideComponentHelper>>;

// Extra state for a component that has no room for it. It goes when its component does.
class TWideComponentHelper : public QObject {
public:
    // Makes a Helper, which inherits this constructor, and files it in the list.
    template <typename Helper = TWideComponentHelper>
    static Helper& CreateHelper(QObject& component, WideComponentHelpers& list) {
        return static_cast<Helper&>(File(std::make_unique<Helper>(component), list));
    }

    explicit TWideComponentHelper(QObject& component) : component_(&component) {}
    // A helper has no owner but its list: this raises EUniInternalError.
    explicit TWideComponentHelper(QObject* owner);

    QObject* Component() const { return component_; }

private:
    static TWideComponentHelper& File(std::unique_ptr<TWideComponentHelper> helper,
                                      WideComponentHelpers& list);

    QObject* component_ = nullptr;
};

// Whether the component has a helper, and its index or the one that it would get.
bool FindWideComponentHelperIndex(const WideComponentHelpers& list, const QObject* component,
                                  int& index);
TWideComponentHelper* FindWideComponentHelper(const WideComponentHelpers& list,
                                              const QObject* component);

}  // namespace quillix
