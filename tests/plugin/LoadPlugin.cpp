// Loads the plugin named on the command line and calls its PrintTwoRooms.
#include <dlfcn.h>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: load_plugin <plugin>\n";
        return 2;
    }
    void* const pHandle = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (pHandle == nullptr) {
        std::cerr << "load_plugin: " << dlerror() << '\n';
        return 1;
    }
    using PrintFunction = void (*)();
    // dlsym answers a data pointer for every symbol. This one is a function.
    auto* const pPrint =
        reinterpret_cast<PrintFunction>(dlsym(pHandle, "PrintTwoRooms"));
    if (pPrint == nullptr) {
        std::cerr << "load_plugin: " << dlerror() << '\n';
        return 1;
    }
    pPrint();
    std::cout.flush();
    return dlclose(pHandle) == 0 ? 0 : 1;
}
