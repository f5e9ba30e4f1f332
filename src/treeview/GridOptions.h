#pragma once

#include <tuple>

#include "treeview/GridTypes.h"

namespace quillix {

enum class TGridPaintOption {
    toHideFocusRect,
    toHideSelection,  // while the tree has no focus
    toHotTrack,
    toPopupMode,  // paint as if the tree had the focus
    toShowBackground,
    toShowButtons,
    toShowDropmark,
    toShowHorzGridLines,
    toShowRoot,  // top-level nodes get lines and buttons too
    toShowTreeLines,
    toShowVertGridLines,
    toThemeAware,
    toUseBlendedImages,
    toGhostedIfUnfocused,
    toFullVertGridLines,  // they go on below the last row
    toAlwaysHideSelection,
    toUseBlendedSelection,
    toStaticBackground,
};
using enum TGridPaintOption;
using TGridPaintOptions = EnumSet<TGridPaintOption>;

enum class TGridAnimationOption { toAnimatedToggle };
using enum TGridAnimationOption;
using TGridAnimationOptions = EnumSet<TGridAnimationOption>;

enum class TGridAutoOption {
    toAutoDropExpand,
    toAutoExpand,  // a node opens when it gets the focus, and closes when it loses it
    toAutoScroll,
    toAutoScrollOnExpand,
    toAutoSort,
    toAutoSpanColumns,
    toAutoTristateTracking,
    toAutoHideButtons,
    toAutoDeleteMovedNodes,
    toDisableAutoscrollOnFocus,
    toAutoChangeScale,
    toAutoFreeOnCollapse,
    toDisableAutoscrollOnEdit,
};
using enum TGridAutoOption;
using TGridAutoOptions = EnumSet<TGridAutoOption>;

enum class TGridSelectionOption {
    toDisableDrawSelection,
    toExtendedFocus,  // any column can have the focus
    toFullRowSelect,
    toLevelSelectConstraint,
    toMiddleClickSelect,
    toMultiSelect,
    toRightClickSelect,
    toSiblingSelectConstraint,
    toCenterScrollIntoView,
    toSimpleDrawSelection,  // the rubber band takes every row that it reaches
};
using enum TGridSelectionOption;
using TGridSelectionOptions = EnumSet<TGridSelectionOption>;

enum class TGridMiscOption {
    toAcceptOLEDrop,
    toCheckSupport,
    toEditable,
    toFullRepaintOnResize,
    toGridExtensions,
    toInitOnSave,
    toReportMode,
    toToggleOnDblClick,
    toWheelPanning,
    toReadOnly,
    toVariableNodeHeight,
    toFullRowDrag,
};
using enum TGridMiscOption;
using TGridMiscOptions = EnumSet<TGridMiscOption>;

enum class TGridStringOption { toSaveCaptions, toShowStaticText, toAutoAcceptEditChange };
using enum TGridStringOption;
using TGridStringOptions = EnumSet<TGridStringOption>;

// The switches of a tree, as a value. The string options matter to string trees only.
struct TTreeGridOptions {
    TGridPaintOptions PaintOptions{toShowButtons,   toShowDropmark, toShowRoot,
                                   toShowTreeLines, toThemeAware,   toUseBlendedImages};
    TGridAnimationOptions AnimationOptions;
    TGridAutoOptions AutoOptions{toAutoDropExpand, toAutoScrollOnExpand, toAutoTristateTracking,
                                 toAutoDeleteMovedNodes};
    TGridSelectionOptions SelectionOptions;
    TGridMiscOptions MiscOptions{toAcceptOLEDrop, toFullRepaintOnResize, toInitOnSave,
                                 toToggleOnDblClick, toWheelPanning};
    TGridStringOptions StringOptions{toSaveCaptions, toAutoAcceptEditChange};

private:
    template <typename Self>
    static auto Sets(Self& self) {
        return std::tie(self.PaintOptions, self.AnimationOptions, self.AutoOptions,
                        self.SelectionOptions, self.MiscOptions, self.StringOptions);
    }

public:
    template <typename Option>
    bool Has(Option option) const {
        return std::get<const EnumSet<Option>&>(Sets(*this)).Has(option);
    }
    template <typename Option>
    void Set(Option option, bool on) {
        std::get<EnumSet<Option>&>(Sets(*this)).Set(option, on);
    }

    bool operator==(const TTreeGridOptions&) const = default;
};

}  // namespace quillix
