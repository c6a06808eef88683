// The first stage of a compiled test. The unpacker needs Qt's core library,
// which a desktop system may lack, so this stage, which needs only the C
// library, carries the unpacker and the libraries it lacks: it puts them in
// memory files and runs the unpacker with those libraries loaded first. No
// file is written and nothing is left to delete if the run goes wrong here.
// The unpacker is given the compiled test through an open descriptor.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct PayloadEntry {
    const char* name;
    const char* begin;
    const char* end;
};

// Written at build time: the unpacker, then the libraries; a null entry ends it.
extern "C" const PayloadEntry zl_payload[];

namespace {

// Named as the unpacker names itself in its messages: by the file name alone.
[[noreturn]] void fail(const char* program, const char* what) {
    const char* slash = std::strrchr(program, '/');
    std::fprintf(stderr, "%s: Не удалось запустить тест: %s: %s\n", slash ? slash + 1 : program,
                 what, std::strerror(errno));
    std::exit(1);
}

// A memory file holding the entry, or -1.
int memoryFile(const PayloadEntry& entry, unsigned flags) {
    const int file = memfd_create(entry.name, flags);
    if (file < 0)
        return -1;
    for (const char* at = entry.begin; at < entry.end;) {
        const ssize_t written = ::write(file, at, size_t(entry.end - at));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ::close(file);
            return -1;
        }
        at += written;
    }
    return file;
}

std::string descriptorPath(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

} // namespace

int main(int, char* argv[]) {
    const int compiledTest = ::open("/proc/self/exe", O_RDONLY);
    if (compiledTest < 0)
        fail(argv[0], "/proc/self/exe");
    // The program may be closed on start, as the kernel holds it by then; the
    // libraries must stay open for the loader of the new program.
    const int unpacker = memoryFile(zl_payload[0], MFD_CLOEXEC);
    if (unpacker < 0)
        fail(argv[0], zl_payload[0].name);
    std::string preload;
    for (const PayloadEntry* entry = zl_payload + 1; entry->name; ++entry) {
        const int library = memoryFile(*entry, 0);
        if (library < 0)
            fail(argv[0], entry->name);
        preload += (preload.empty() ? "" : ":") + descriptorPath(library);
    }
    // Loaded before anything else, each library stands for its name, so the
    // system's copy is never looked for. The respondent's own come after; the
    // unpacker hands only those down to the player.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0)
            environment.emplace_back(*entry);
        else if ((*entry)[11] != '\0')
            preload += std::string(":") + (*entry + 11);
    }
    environment.push_back("LD_PRELOAD=" + preload);
    std::vector<char*> environmentPointers;
    for (std::string& entry : environment)
        environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    std::string compiledTestPath = descriptorPath(compiledTest);
    char* arguments[] = {argv[0], compiledTestPath.data(), nullptr};
    ::fexecve(unpacker, arguments, environmentPointers.data());
    fail(argv[0], zl_payload[0].name);
}
