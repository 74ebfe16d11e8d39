// The program's own start-up, ended after its first frame: the same
// function main runs, with a hook that only the benchmark passes.
#include "first_frame.hpp"
#include "ui/startup.hpp"

#include <QWidget>

int main(int argc, char** argv) {
    return tavrel::ui::runTavrel(argc, argv, [](QWidget& window) { tavrel::bench::quitAfterFirstFrame(window); });
}
