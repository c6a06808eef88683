/*
 * Builds the formula that a new formula or formula answer starts with, from constants alone: its
 * TeX source, the SVG that draws it and its size in pixels, so that placing one asks no server.
 */
#include "components/embedded/defaultequation.h"

namespace zl {

// Drawn once by the equation server, so that placing a formula needs no
// server and shows at once.
EquationDocument defaultEquation() {
    EquationDocument document;
    // The TeX source that the SVG below draws; changing one without the other leaves the source
    // and the picture disagreeing.
    document.tex = QStringLiteral("\\frac{a}{b}");
    // Its strokes use currentColor, which renderFormula replaces with the ink colour.
    // renderFormula refuses any SVG that contains an image element, so this one must not gain one.
    document.svg = QByteArrayLiteral(
        R"zl(<svg xmlns="http://www.w3.org/2000/svg" width="17.536px" height="32.832px" role="img" focusable="false" viewBox="0 -1117 969 1814"><g stroke="currentColor" fill="currentColor" stroke-width="0" transform="scale(1,-1)"><g data-mml-node="math"><g data-mml-node="mfrac"><g data-mml-node="mi" transform="translate(220,676)"><path data-c="1D44E" d="M33 157Q33 258 109 349T280 441Q331 441 370 392Q386 422 416 422Q429 422 439 414T449 394Q449 381 412 234T374 68Q374 43 381 35T402 26Q411 27 422 35Q443 55 463 131Q469 151 473 152Q475 153 483 153H487Q506 153 506 144Q506 138 501 117T481 63T449 13Q436 0 417 -8Q409 -10 393 -10Q359 -10 336 5T306 36L300 51Q299 52 296 50Q294 48 292 46Q233 -10 172 -10Q117 -10 75 30T33 157ZM351 328Q351 334 346 350T323 385T277 405Q242 405 210 374T160 293Q131 214 119 129Q119 126 119 118T118 106Q118 61 136 44T179 26Q217 26 254 59T298 110Q300 114 325 217T351 328Z"></path></g><g data-mml-node="mi" transform="translate(270,-686)"><path data-c="1D44F" d="M73 647Q73 657 77 670T89 683Q90 683 161 688T234 694Q246 694 246 685T212 542Q204 508 195 472T180 418L176 399Q176 396 182 402Q231 442 283 442Q345 442 383 396T422 280Q422 169 343 79T173 -11Q123 -11 82 27T40 150V159Q40 180 48 217T97 414Q147 611 147 623T109 637Q104 637 101 637H96Q86 637 83 637T76 640T73 647ZM336 325V331Q336 405 275 405Q258 405 240 397T207 376T181 352T163 330L157 322L136 236Q114 150 114 114Q114 66 138 42Q154 26 178 26Q211 26 245 58Q270 81 285 114T318 219Q336 291 336 325Z"></path></g><rect width="729" height="60" x="120" y="220"></rect></g></g></g></svg>)zl");
    // Equal to the SVG's width and height attributes. FormulaContent::naturalSize rounds each up,
    // giving 18 by 33, and autoSize widens that to 20 by 33.
    document.size = {17.536, 32.832};
    return document;
}

} // namespace zl
