/*
 * Starts the viewer as a child process with its two output streams sent to files in the sandbox,
 * waits for it, and gives back its status and the text of both files. RunViewer also checks the
 * expectations shared by its callers. ReadStl measures an STL file: it tries the binary layout
 * first and then the text one, and either way gets a flat list of corners, three to a facet.
 */
#include "tests/viewer/run_viewer.h"

#include <cstdint>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::size_t kStlCountOffset = 80;
constexpr std::size_t kStlHeaderSize = 84;
constexpr std::size_t kStlFacetSize = 50;

int Spawn(std::vector<std::string> arguments, const std::filesystem::path& output,
          const std::filesystem::path& errors) {
    // These point into `arguments`, so that vector must stay unchanged until the program is
    // started. posix_spawn finds the end of the list by the null pointer.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
    pid_t process = 0;
    const int error = posix_spawn(&process, pointers[0], &files, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);

    int status = 0;
    return error == 0 && waitpid(process, &status, 0) == process && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Empty unless the file is as long as its facet count says.
std::vector<CQorPoint> BinaryCorners(const std::string& bytes) {
    std::uint32_t count = 0;
    if (bytes.size() >= kStlHeaderSize) std::memcpy(&count, &bytes[kStlCountOffset], sizeof count);
    // One facet makes 84 + 50 = 134 bytes. A file too short for the header keeps a count of 0 and
    // fails here too.
    if (bytes.size() != kStlHeaderSize + count * kStlFacetSize) return {};
    std::vector<CQorPoint> corners;
    for (std::size_t offset = kStlHeaderSize; offset < bytes.size(); offset += kStlFacetSize) {
        // The normal and then the three corners, 48 of the 50 bytes. Corners count from 1 to pass
        // over the normal.
        float values[4][3];
        std::memcpy(values, &bytes[offset], sizeof values);
        for (int corner = 1; corner <= 3; ++corner)
            corners.emplace_back(values[corner][0], values[corner][1], values[corner][2]);
    }
    return corners;
}

std::vector<CQorPoint> TextCorners(const std::string& text) {
    std::vector<CQorPoint> corners;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (CQorPoint point; word == "vertex" && words >> point.x >> point.y >> point.z) corners.push_back(point);
    }
    return corners;
}

}  // namespace

ViewerRun RunViewer(const support::Sandbox& sandbox, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), DREVANOX_VIEWER);
    const std::filesystem::path output = sandbox.Path("stdout");
    const std::filesystem::path errors = sandbox.Path("stderr");
    // Braces evaluate from left to right, so the program has ended before its files are read.
    ViewerRun run{Spawn(std::move(arguments), output, errors), ReadText(output), ReadText(errors)};
    EXPECT_THAT(sandbox.TempFiles(), testing::IsEmpty());
    EXPECT_THAT(run.errors, testing::MatchesRegex(run.status == 0 ? "" : "drevanox-viewer: [^\n]+\n"));
    return run;
}

std::string ReadText(const std::filesystem::path& file) {
    const support::Bytes bytes = support::ReadFile(file);
    return {bytes.begin(), bytes.end()};
}

Solid ReadStl(const std::filesystem::path& file) {
    const std::string bytes = ReadText(file);
    std::vector<CQorPoint> corners = BinaryCorners(bytes);
    if (corners.empty()) corners = TextCorners(bytes);

    Solid solid{corners.size() / 3};
    for (const CQorPoint& corner : corners) solid.bounds.Union({corner, corner});
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        const auto corner = [&](int index) { return corners[first + index] - solid.bounds.min; };
        // The signed volume of the tetrahedron between the facet and the low corner of the bounds,
        // which must therefore be complete. Offsets (1,0,0), (0,1,0) and (0,0,1) add 1/6.
        solid.volume += corner(0).Dot(corner(1).mult(corner(2))) / 6.0;
    }
    return solid;
}
