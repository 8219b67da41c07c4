// The main of the window tests: one QApplication for the whole run, on the platform CTest
// chooses (offscreen); each test starts the program afresh through its fixture.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
