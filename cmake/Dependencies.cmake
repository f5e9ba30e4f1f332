# Everything found here is installed from scripts/packages.txt.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
find_package(GIF REQUIRED)
find_package(TIFF REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(FFI REQUIRED IMPORTED_TARGET libffi)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
