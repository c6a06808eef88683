#pragma once

#include "player/attempt/pagefacts.h"

#include <QList>
#include <QString>

namespace zl {

class Project;

// What "Параметры экспорта" asks for. The three answer options turn the
// export into an answer key for the teacher; without them answers stay out.
struct ExportOptions {
    bool outlines = true;      // "Показывать рамки объектов"
    bool answerPoints = false; // "Показывать кол-во баллов у ответов"
    bool answerOrder = false;  // "Показывать порядок ответов"
    bool answerSelection = false; // "Показывать выборочность ответов"
    bool pageColor = false;       // "Устанавливать текущий цвет фона"

    bool answersShown() const { return answerPoints || answerOrder || answerSelection; }
};

// What the answer key says beside an answer of a page of `kind`: its points,
// its right place in a numbered answer, a check mark on a right answer of a
// selective one. Empty when the options ask for nothing that applies.
QString answerKeyText(const ExportOptions& options, AnswerKind kind, const AnswerFact& answer);

// A page of the project as the export sees it.
struct ExportPage {
    int number = 0;
    QString folder;
    QString tabCaption;
};

QList<ExportPage> exportPagesOf(const Project& project, const QString& workingDirectory);

} // namespace zl
