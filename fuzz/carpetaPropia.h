// carpetaPropia.h — los objetivos trabajan en una carpeta temporal propia (la biblioteca deja
// allí "ATMP" y el catálogo se escribe allí), creada al empezar.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace kesto::fuzz {

inline void entrarEnCarpetaPropia()
{
    const char *base = std::getenv("TMPDIR");
    std::string plantilla = std::string(base && *base ? base : "/tmp") + "/kesto-fuzz-XXXXXX";
    if (mkdtemp(plantilla.data()) == nullptr || chdir(plantilla.c_str()) != 0) {
        std::perror("kesto-fuzz: carpeta temporal");
        std::abort();
    }
}

} // namespace kesto::fuzz
