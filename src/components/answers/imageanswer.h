#pragma once

#include "components/answers/choiceanswer.h"
#include "components/core/component.h"
#include "components/placement/placementrules.h"

namespace zl {

class PicturePart;

// An answer that shows a picture.
class TImageAnswer : public Component, public ChoiceAnswer {
    Q_OBJECT
public:
    explicit TImageAnswer(EditorState* editor);

    // The answer type of a picture answer is set through this operation
    // rather than published.
    void SetImageAnswerType(AnswerType type) { setAnswerType(type); }

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    bool transparent() const;
    void setTransparent(bool transparent);
    bool sizesItself() const override { return m_autoSize; }

    // The extension of the picture's file as its name spelled it, ".bmp"
    // until a file is loaded.
    QString pictureExtension() const;
    // Loads a picture file; false (and nothing changed) when it cannot be
    // read or is no picture.
    bool LoadPicture(const QString& fileName);
    // The same from a file's bytes and name.
    bool loadPictureData(const QString& fileName, const QByteArray& bytes);
    // A picture as the page file holds it: one that cannot be shown is kept
    // all the same and false returned.
    bool readStoredPicture(const QString& fileName, const QByteArray& bytes);
    QByteArray pictureData() const;
    PicturePart* picture() const { return m_picture; }

    // Hides the frame and the points label.
    void SetNormal() override;

    // The picture sample's autosize and transparency, the sample picture
    // when one is found, the page's answer kind, the default points and the
    // default action list.
    void applyDefaults(bool autoSize, bool transparent, const QString& samplePicture,
                       const NewAnswerKind& kind, int balls, const QStringList& actions);

    static const PropertyList& declaration();
    const PropertyList& storedProperties() const override { return declaration(); }

protected:
    void layoutParts() override;
    int contourOutset() const override { return 1; }
    void showAnswerPart(QWidget* part, bool shown) override { setPartShown(part, shown); }
    void repaintAnswer() override { Paint(); }
    void answerEdited() override { noteEdited(); }

private:
    PicturePart* m_picture;
    bool m_autoSize = false;
};

} // namespace zl
