/*
 * Translates between the settings' preference samples and the component side. placementDefaultsOf
 * turns a ProgramSettings into the PlacementDefaults that new components take, mapping the file's
 * codes onto text and bevel types. takeSampleLook goes the other way: it reads one component
 * chosen as a sample and, according to its type, stores its look in the matching settings fields.
 * The helpers in the anonymous namespace do the per-kind mapping in each direction.
 */
#include "shell/samplelooks.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/imageanswer.h"
#include "components/core/textboxcomponent.h"
#include "components/embedded/formulaholder.h"
#include "components/labels/exttextlabel.h"
#include "components/labels/scrolltextlabel.h"
#include "components/media/imagelabel.h"
#include "components/media/mybevel.h"
#include "components/roles/universalbutton.h"
#include "platform/folders.h"
#include "shell/programsettings.h"

namespace zl {
namespace {

using S = ProgramSettings;

// Left breaks to the return after the switch, which also catches any value outside the three cases
// and gives left justify.
TextAlignment alignmentOf(S::Alignment alignment) {
    switch (alignment) {
    case S::Alignment::Right:
        return TextAlignment::taRightJustify;
    case S::Alignment::Center:
        return TextAlignment::taCenter;
    case S::Alignment::Left:
        break;
    }
    return TextAlignment::taLeftJustify;
}

// Same shape as alignmentOf: Top and any unknown value give tlTop.
TextLayout layoutOf(S::Layout layout) {
    switch (layout) {
    case S::Layout::Center:
        return TextLayout::tlCenter;
    case S::Layout::Bottom:
        return TextLayout::tlBottom;
    case S::Layout::Top:
        break;
    }
    return TextLayout::tlTop;
}

// The three flags, alignment and layout go into arrangement in that order.
LabelSample labelSampleOf(const S::LabelSample& sample) {
    LabelSample label;
    label.caption = sample.caption;
    label.arrangement = {sample.autoSize, sample.wordWrap, sample.transparent,
                         alignmentOf(sample.alignment), layoutOf(sample.layout)};
    label.color = sample.color;
    label.font = sample.font;
    return label;
}

// Inverse of alignmentOf; a value outside the cases gives Left.
S::Alignment alignmentSettingOf(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::taRightJustify:
        return S::Alignment::Right;
    case TextAlignment::taCenter:
        return S::Alignment::Center;
    case TextAlignment::taLeftJustify:
        break;
    }
    return S::Alignment::Left;
}

S::Layout layoutSettingOf(TextLayout layout) {
    switch (layout) {
    case TextLayout::tlCenter:
        return S::Layout::Center;
    case TextLayout::tlBottom:
        return S::Layout::Bottom;
    case TextLayout::tlTop:
        break;
    }
    return S::Layout::Top;
}

// The braced values follow the field order of ProgramSettings::LabelSample: caption, the three
// flags, alignment, layout, colour and font.
S::LabelSample labelSettingOf(const LabelText& text) {
    return {text.caption,
            text.autoSize,
            text.wordWrap,
            text.transparent,
            alignmentSettingOf(text.alignment),
            layoutSettingOf(text.layout),
            text.color,
            text.font};
}

// Works for any type with autoSize() and transparent(); it serves image labels, formulas and both
// picture answers.
template <class Picture> S::PictureSample pictureSettingOf(const Picture& picture) {
    return {picture.autoSize(), picture.transparent()};
}

// Choice answers and universal buttons carry an action list; any other component gives an empty
// list, which then replaces the stored one.
QStringList actionsOf(const Component& component) {
    if (const auto* answer = dynamic_cast<const ChoiceAnswer*>(&component))
        return answer->actionList().actions;
    if (const auto* button = qobject_cast<const TUniversalButton*>(&component))
        return button->actionList().actions;
    return {};
}

// A new flashing label stands still in the sample's first pair, so the
// label-style colours, which it never shows, stay as they were held.
S::FlashingLabelSample flashingSettingOf(const TExtTextLabel& label,
                                         const S::FlashingLabelSample& held) {
    S::FlashingLabelSample sample;
    LabelText still = label.text();
    // The copy takes the held font colour and label colour, so only the label's other properties
    // come from the sample.
    still.setColors({held.label.font.color, held.label.color});
    sample.label = labelSettingOf(still);
    // The component's tag() is what is stored as the flashing interval.
    sample.interval = label.tag();
    sample.firstColor = label.firstColor();
    sample.firstBackground = label.firstBGroundColor();
    sample.secondColor = label.secondColor();
    sample.secondBackground = label.secondBGroundColor();
    return sample;
}

S::RunningLabelSample runningSettingOf(const TScrollTextLabel& label) {
    const LabelText& text = label.text();
    // The interval again comes from tag().
    return {text.caption, text.transparent, text.color, text.font, label.tag()};
}

S::BevelSample bevelSettingOf(const TMyBevel& bevel, const S::BevelSample& held) {
    // Starting from the held sample keeps a field the bevel cannot give a code for; if codeOfShape
    // returns nothing, the held shape stays.
    S::BevelSample sample = held;
    if (const std::optional<int> code = TMyBevel::codeOfShape(bevel.bevelShape()))
        sample.shape = S::BevelShape(*code);
    if (const std::optional<int> code = TMyBevel::codeOfStyle(bevel.bevelStyle()))
        sample.style = S::BevelStyle(*code);
    return sample;
}

const LabelText& textOf(const Component& component) {
    // The static_cast does no check, so the component must be a TextComponent; only the text kinds
    // in takeSampleLook call this.
    return static_cast<const TextComponent&>(component).text();
}

} // namespace

PlacementDefaults placementDefaultsOf(const ProgramSettings& settings) {
    // The roots are looked up once and shared by both sample pictures.
    const QStringList roots = samplePictureRoots();
    PlacementDefaults defaults;
    defaults.textLabel = labelSampleOf(settings.textLabel);
    const auto& flashing = settings.extTextLabel;
    defaults.extTextLabel = labelSampleOf(flashing.label);
    defaults.flashing = {flashing.interval, flashing.firstColor, flashing.firstBackground,
                         flashing.secondColor, flashing.secondBackground};
    const auto& running = settings.scrollTextLabel;
    defaults.running = {running.text, running.transparent, running.color, running.font,
                        running.interval};
    defaults.ball = settings.general.ball;
    defaults.textAnswer = labelSampleOf(settings.textAnswer);
    defaults.textAnswerActions = settings.textAnswerActions;
    defaults.imageLabelAutoSize = settings.imageLabel.autoSize;
    defaults.imageLabelTransparent = settings.imageLabel.transparent;
    defaults.imageLabelPicture = samplePicture(roots, QStringLiteral("Image"));
    // If shapeOfCode cannot map the stored code, the PlacementDefaults default is kept; the same
    // holds for the style below.
    defaults.bevelShape =
        TMyBevel::shapeOfCode(int(settings.bevel.shape)).value_or(defaults.bevelShape);
    defaults.bevelStyle =
        TMyBevel::styleOfCode(int(settings.bevel.style)).value_or(defaults.bevelStyle);
    defaults.imageAnswerAutoSize = settings.imageAnswer.autoSize;
    defaults.imageAnswerTransparent = settings.imageAnswer.transparent;
    defaults.imageAnswerPicture = samplePicture(roots, QStringLiteral("ImageAnswer"));
    defaults.imageAnswerActions = settings.imageAnswerActions;
    defaults.formulaAutoSize = settings.formula.autoSize;
    defaults.formulaTransparent = settings.formula.transparent;
    defaults.formulaAnswerAutoSize = settings.formulaAnswer.autoSize;
    defaults.formulaAnswerTransparent = settings.formulaAnswer.transparent;
    defaults.formulaAnswerActions = settings.formulaAnswerActions;
    defaults.universalButton = labelSampleOf(settings.universalButton);
    defaults.universalButtonActions = settings.universalButtonActions;
    defaults.editAnswer = settings.editAnswer;
    defaults.input = settings.input;
    return defaults;
}

void takeSampleLook(const Component& sample, ProgramSettings& settings) {
    using T = ComponentType;
    // Each case replaces only its own fields; component types without a case leave the settings
    // unchanged.
    switch (sample.type()) {
    case T::TextLabel:
        settings.textLabel = labelSettingOf(textOf(sample));
        return;
    case T::ExtTextLabel:
        // The held flashing sample is passed in so that its label colours survive.
        settings.extTextLabel =
            flashingSettingOf(static_cast<const TExtTextLabel&>(sample), settings.extTextLabel);
        return;
    case T::ScrollTextLabel:
        settings.scrollTextLabel = runningSettingOf(static_cast<const TScrollTextLabel&>(sample));
        return;
    case T::ImageLabel:
        settings.imageLabel = pictureSettingOf(static_cast<const TImageLabel&>(sample));
        return;
    case T::Formula:
        settings.formula = pictureSettingOf(dynamic_cast<const FormulaHolder&>(sample));
        return;
    case T::TextAnswer:
        settings.textAnswer = labelSettingOf(textOf(sample));
        // Both the look and the actions are taken, so choosing an answer as a sample also replaces
        // its kind's default actions.
        settings.textAnswerActions = actionsOf(sample);
        return;
    case T::ImageAnswer:
        settings.imageAnswer = pictureSettingOf(static_cast<const TImageAnswer&>(sample));
        settings.imageAnswerActions = actionsOf(sample);
        return;
    case T::FormulaAnswer:
        settings.formulaAnswer = pictureSettingOf(dynamic_cast<const FormulaHolder&>(sample));
        settings.formulaAnswerActions = actionsOf(sample);
        return;
    case T::UniversalButton:
        settings.universalButton = labelSettingOf(textOf(sample));
        settings.universalButtonActions = actionsOf(sample);
        return;
    case T::MyBevel:
        // Passing the held bevel keeps a shape or style that has no code.
        settings.bevel = bevelSettingOf(static_cast<const TMyBevel&>(sample), settings.bevel);
        return;
    case T::EditAnswer:
        // Edit answers and inputs keep only a font in the settings.
        settings.editAnswer = textOf(sample).font;
        return;
    case T::Input:
        settings.input = textOf(sample).font;
        return;
    default:
        return;
    }
}

} // namespace zl
