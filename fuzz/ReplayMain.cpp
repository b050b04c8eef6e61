// Replays fuzz inputs without libFuzzer. It reads each file named on the
// command line, and each file in every folder named there, in name order. A
// difference from the model aborts, as under the fuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData,
                                      std::size_t nSize);

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file),
            std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> vecInputs;
    for (int nArg = 1; nArg < argc; ++nArg) {
        const std::filesystem::path path(argv[nArg]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry :
                 std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    vecInputs.push_back(entry.path());
                }
            }
        } else {
            vecInputs.push_back(path);
        }
    }
    if (vecInputs.empty()) {
        std::cerr << "usage: house_fuzz_replay <file or folder>...\n"
                     "no input found\n";
        return 1;
    }
    std::sort(vecInputs.begin(), vecInputs.end());
    for (const auto& path : vecInputs) {
        const std::vector<std::uint8_t> vecData = ReadFile(path);
        LLVMFuzzerTestOneInput(vecData.data(), vecData.size());
    }
    std::cout << vecInputs.size() << " inputs replayed\n";
    return 0;
}
