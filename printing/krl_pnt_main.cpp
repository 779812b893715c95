// krl_pnt: the print tool.
#include "printing/print_tool.h"

int main(int argc, char** argv) {
  return printing::RunPrintTool(argc, argv);
}
