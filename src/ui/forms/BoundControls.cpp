#include "ui/forms/BoundControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QSpinBox>

#include "platform/Conversions.h"
#include "ui/forms/Controls.h"
#include "unicode/controls/UniEdit.h"

namespace quillix {

TUniEdit* BoundControls::Edit(const QString& name, QString& text) {
    auto* edit = NewControl<TUniEdit>(&parent_, name);
    Bind([&text, edit] { edit->SetText(text); }, [&text, edit] { text = edit->Text(); });
    return edit;
}

QCheckBox* BoundControls::CheckBox(const QString& name, const QString& caption, bool& checked) {
    auto* box = NewControl<QCheckBox>(&parent_, name, caption);
    Bind([&checked, box] { box->setChecked(checked); },
         [&checked, box] { checked = box->isChecked(); });
    return box;
}

QSpinBox* BoundControls::SpinEdit(const QString& name, int& value, Range range) {
    auto* spin = NewControl<QSpinBox>(&parent_, name);
    spin->setLocale(QLocale::c());
    spin->setRange(range.minimum, range.maximum);
    Bind([&value, spin] { spin->setValue(value); },
         [&value, spin, range] { value = StrToIntDef(spin->cleanText(), range.whenEmpty); });
    return spin;
}

QRadioButton* BoundControls::NewRadioButton(const QString& name, const QString& caption,
                                            const void* variable) {
    QButtonGroup*& group = groups_[variable];
    if (!group)
        group = new QButtonGroup(&parent_);
    auto* button = NewControl<QRadioButton>(&parent_, name, caption);
    group->addButton(button);
    return button;
}

void BoundControls::Bind(std::function<void()> load, std::function<void()> store) {
    load();
    bindings_.push_back({std::move(load), std::move(store)});
}

void BoundControls::Load() const {
    for (const Binding& binding : bindings_)
        binding.load();
}

void BoundControls::Store() const {
    for (const Binding& binding : bindings_)
        binding.store();
}

}  // namespace quillix
