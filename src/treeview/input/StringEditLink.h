#pragma once

#include <QPointer>

#include "treeview/input/GridEditLink.h"

namespace quillix {

class TGridEdit;
class TStringTreeGrid;

// Edits the text of a cell of a string tree, and hands a changed text to OnNewText.
class TStringEditLink : public IGridEditLink {
public:
    TStringEditLink();
    ~TStringEditLink() override;

    bool BeginEdit() override;
    bool CancelEdit() override;
    // If OnNewText raises, the edit goes on so that the user can correct the text.
    bool EndEdit() override;
    bool PrepareEdit(TBaseTreeGrid& tree, PGridNode node, TColumnIndex column) override;
    QRect GetBounds() const override;
    void ProcessMessage(QEvent& event) override;
    void SetBounds(QRect bounds) override;

    // Null until the edit is prepared.
    TGridEdit* Edit() const;

private:
    bool Running() const;
    void Connect();
    void Close();

    QPointer<TGridEdit> edit_;
    TStringTreeGrid* tree_ = nullptr;
    PGridNode node_ = nullptr;
    TColumnIndex column_ = NoColumn;
    TAlignment alignment_ = taLeftJustify;
    bool fitsText_ = false;
    bool stopped_ = false;
};

}  // namespace quillix
