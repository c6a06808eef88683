#!/usr/bin/env node
// The equation server: turns TeX into SVG, one request a line.
//
// Standard input carries JSON objects, one a line:
//   {"id": 7, "tex": "\\frac{a}{b}", "display": true, "em": 16}
// and standard output answers each with one line:
//   {"id": 7, "svg": "<svg ...>", "width": 25.4, "height": 39.1}
//   {"id": 7, "error": "Missing close brace"}
// The SVG is sized in pixels at "em" pixels to the em (16 unless given) and
// draws in currentColor, so the editor chooses the colour. When MathJax cannot
// be loaded the server writes {"fatal": "..."} and ends with status 1.
'use strict';

const path = require('path');
const readline = require('readline');

// Where MathJax lives: beside the server when installed with it, else in the
// folder the build named (the source tree's node_modules).
function moduleFolders() {
    const folders = [path.join(__dirname, 'node_modules'),
                     path.join(__dirname, 'equation', 'node_modules')];
    if (process.env.ZELANTO_EQUATION_MODULES)
        folders.unshift(process.env.ZELANTO_EQUATION_MODULES);
    const built = '@ZL_EQUATION_MODULES@';
    if (!built.startsWith('@'))
        folders.push(built);
    return folders;
}

// The TeX packages a school or university formula needs. Loading all of
// MathJax's packages would double the server's start.
const PACKAGES = {
    base: 'base/BaseConfiguration.js',
    ams: 'ams/AmsConfiguration.js',
    newcommand: 'newcommand/NewcommandConfiguration.js',
    boldsymbol: 'boldsymbol/BoldsymbolConfiguration.js',
    braket: 'braket/BraketConfiguration.js',
    cancel: 'cancel/CancelConfiguration.js',
    color: 'color/ColorConfiguration.js',
    enclose: 'enclose/EncloseConfiguration.js',
    unicode: 'unicode/UnicodeConfiguration.js',
};

function loadPackages(load) {
    for (const file of Object.values(PACKAGES))
        load('mathjax-full/js/input/tex/' + file);
    return Object.keys(PACKAGES);
}

function loadMathJax() {
    const paths = moduleFolders();
    const load = (name) => require(require.resolve(name, {paths}));
    return {
        mathjax: load('mathjax-full/js/mathjax.js').mathjax,
        TeX: load('mathjax-full/js/input/tex.js').TeX,
        SVG: load('mathjax-full/js/output/svg.js').SVG,
        liteAdaptor: load('mathjax-full/js/adaptors/liteAdaptor.js').liteAdaptor,
        RegisterHTMLHandler: load('mathjax-full/js/handlers/html.js').RegisterHTMLHandler,
        packages: loadPackages(load),
    };
}

function send(object) {
    process.stdout.write(JSON.stringify(object) + '\n');
}

let mj;
try {
    mj = loadMathJax();
} catch (e) {
    send({fatal: 'MathJax not found: ' + e.message});
    process.exit(1);
}

const adaptor = mj.liteAdaptor();
mj.RegisterHTMLHandler(adaptor);
// Without the packages that draw errors into the formula (noerrors,
// noundefined), a TeX error is thrown, and the author reads it beside the
// source instead.
const tex = new mj.TeX({
    packages: mj.packages,
    formatError: (jax, error) => { throw error; },
});
const svg = new mj.SVG({fontCache: 'none'});
const html = mj.mathjax.document('', {InputJax: tex, OutputJax: svg});

// MathJax sizes its pictures in ex; the editor wants pixels.
const EX_PER_EM = 0.5;

function toPixels(length, em) {
    const match = /^(-?[\d.]+)ex$/.exec(length || '');
    return match ? parseFloat(match[1]) * EX_PER_EM * em : 0;
}

function render(request) {
    const em = request.em > 0 ? request.em : 16;
    const node = html.convert(String(request.tex || ''), {
        display: request.display !== false,
        em: em,
        ex: em * EX_PER_EM,
        containerWidth: 80 * em,
    });
    const root = adaptor.firstChild(node);
    const width = toPixels(adaptor.getAttribute(root, 'width'), em);
    const height = toPixels(adaptor.getAttribute(root, 'height'), em);
    adaptor.setAttribute(root, 'width', width.toFixed(3) + 'px');
    adaptor.setAttribute(root, 'height', height.toFixed(3) + 'px');
    adaptor.removeAttribute(root, 'style');
    return {svg: adaptor.outerHTML(root), width: width, height: height};
}

function answer(line) {
    let request;
    try {
        request = JSON.parse(line);
    } catch (e) {
        send({error: 'Bad request: ' + e.message});
        return;
    }
    try {
        send(Object.assign({id: request.id}, render(request)));
    } catch (e) {
        send({id: request.id, error: String(e && e.message ? e.message : e)});
    }
}

readline.createInterface({input: process.stdin, terminal: false})
    .on('line', (line) => { if (line.trim()) answer(line); })
    .on('close', () => process.exit(0));
