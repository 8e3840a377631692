#include "app/startup.h"

int main(int argc, char *argv[])
{
    return tessarineMain(argc, argv);
}
