#pragma once

#include "components/labels/labelsamples.h"
#include "components/parts/bevelpart.h"
#include "platform/fontspec.h"

#include <QList>
#include <QRect>
#include <QStringList>

namespace zl {

class Project;
class Component;

// The defaults a newly placed component takes, per class, as the program
// settings hold them.
struct PlacementDefaults {
    LabelSample textLabel;
    LabelSample extTextLabel = [] {
        LabelSample sample;
        sample.caption = QStringLiteral("Мигающая надпись");
        return sample;
    }();
    FlashingSample flashing;
    RunningSample running;

    int ball = 10; // the default points (Ball)
    LabelSample textAnswer;
    QStringList textAnswerActions;
    bool imageLabelAutoSize = false;
    bool imageLabelTransparent = false;
    QString imageLabelPicture; // the sample picture file, empty when there is none
    BevelPart::Shape bevelShape = BevelPart::Shape::BottomLine;
    BevelPart::Style bevelStyle = BevelPart::Style::Lowered;
    bool imageAnswerAutoSize = false;
    bool imageAnswerTransparent = false;
    QString imageAnswerPicture; // the sample picture file, empty when there is none
    QStringList imageAnswerActions;
    // Formulas: the samples' autosize and transparency, on the samples'
    // background (RGB 254, 255, 255, a Windows colour value).
    bool formulaAutoSize = false;
    bool formulaTransparent = false;
    bool formulaAnswerAutoSize = false;
    bool formulaAnswerTransparent = false;
    int formulaBackground = 0xFFFFFE;
    QStringList formulaAnswerActions;
    LabelSample universalButton;
    QStringList universalButtonActions;
    FontSpec editAnswer;
    FontSpec input;
};

// Where the component lands: the page's other components in page order and
// the open project, whose tables some page roles write (null: none).
struct PlacementPage {
    QList<Component*> components;
    Project* project = nullptr;
};

// Gives a component just placed by the author its class's defaults: its
// look from the samples, and for answers, choice groups, anchors and input
// fields what the page asks of them.
void applyPlacementDefaults(Component& component, const PlacementDefaults& defaults,
                            const PlacementPage& page = {});

// Gives a component brought onto the page from the clipboard what the page
// asks of it, as placement does: an answer its kind and number, a choice
// group its mark on the page's answers, an anchor its place, an input field
// its placeholder when the table holds none of its name. Its look and
// everything else it carries stay as they came.
void applyPastedDefaults(Component& component, const PlacementPage& page);

// The bounds moved onto a page of `page` size as far as they fit there,
// their size kept: bounds wider or higher than the page start at its left or
// top edge.
QRect keptOnPage(const QRect& bounds, const QSize& page);

// The sample picture of `baseName` ("Image", "ImageAnswer") in the Samples
// folder of the first of `roots` that holds one: of its .bmp, .gif, .jpg,
// .jpeg, .ico, .emf, .wmf and .png files the last that exists; empty when no
// root holds one.
QString samplePicture(const QStringList& roots, const QString& baseName);
// The extensions a sample picture may have, in the order they are looked for.
const QStringList& samplePictureExtensions();

} // namespace zl
