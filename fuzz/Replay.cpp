#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::cout << argv[i] << std::endl;
        std::vector<std::uint8_t> sample(std::filesystem::file_size(argv[i]));
        std::ifstream file(argv[i], std::ios::binary);
        if (!file.read(reinterpret_cast<char*>(sample.data()), std::ssize(sample)))
            return 1;
        LLVMFuzzerTestOneInput(sample.data(), sample.size());
    }
    return 0;
}
