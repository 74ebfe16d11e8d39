#include "ui/startup.hpp"

int main(int argc, char** argv) { return tavrel::ui::runTavrel(argc, argv); }
