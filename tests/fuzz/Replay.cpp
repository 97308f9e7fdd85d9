// Feeds every file of the given folders to the target, as libFuzzer would, so that a fault once found stays mended.
// Fails when a folder is missing or empty: a corpus that replays nothing proves nothing.

#include "tests/fuzz/Fuzz.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    for (int argument = 1; argument < argc; ++argument) {
        const std::filesystem::path folder = argv[argument];
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(folder))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        if (files.empty()) {
            std::cerr << folder << " holds no inputs\n";
            return 1;
        }
        std::ranges::sort(files);
        for (const auto& file : files) {
            std::ifstream stream(file, std::ios::binary);
            const std::string input(std::istreambuf_iterator<char>(stream), {});
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        }
        std::cout << files.size() << " inputs of " << folder.filename() << " replayed\n";
    }
}
