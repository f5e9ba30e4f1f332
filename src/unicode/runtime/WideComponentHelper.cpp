#include "unicode/runtime/WideComponentHelper.h"

#include <algorithm>
#include <functional>

#include "unicode/runtime/UniErrors.h"

namespace quillix {

TWideComponentHelper::TWideComponentHelper(QObject* /*owner*/) {
    throw EUniInternalError(
        "Internal Error: TWideComponentHelper.Create should never be encountered.");
}

TWideComponentHelper& TWideComponentHelper::File(std::unique_ptr<TWideComponentHelper> helper,
                                                 WideComponentHelpers& list) {
    connect(helper->component_, &QObject::destroyed, helper.get(), [&list](QObject* component) {
        if (int index = 0; FindWideComponentHelperIndex(list, component, index))
            list.erase(list.begin() + index);
    });
    int index = 0;
    if (FindWideComponentHelperIndex(list, helper->component_, index))
        list.erase(list.begin() + index);
    return **list.insert(list.begin() + index, std::move(helper));
}

bool FindWideComponentHelperIndex(const WideComponentHelpers& list, const QObject* component,
                                  int& index) {
    const auto found = std::partition_point(list.begin(), list.end(), [&](const auto& helper) {
        return std::less<const QObject*>()(helper->Component(), component);
    });
    index = static_cast<int>(found - list.begin());
    return found != list.end() && (*found)->Component() == component;
}

TWideComponentHelper* FindWideComponentHelper(const WideComponentHelpers& list,
                                              const QObject* component) {
    int index = 0;
    return FindWideComponentHelperIndex(list, component, index) ? list[index].get() : nullptr;
}

}  // namespace quillix
