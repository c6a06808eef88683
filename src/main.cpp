/*
 * Starts the editor and returns whatever runEditor returns as the exit code.
 */
#include "shell/editorapp.h"

int main(int argc, char** argv) {
    return zl::runEditor(argc, argv);
}
