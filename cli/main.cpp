// velmarot-cli: the server's command-line program, which checks, adds to and converts for
// admins_simple.ini and admins.cfg with the wizard's own core.
#include <exception>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"

int main(int argc, char** argv)
{
    try {
        return velmarot::cli::Run(velmarot::cli::Arguments(argc, argv));
    } catch (const std::exception& error) {
        velmarot::cli::SayError(error.what());
        return velmarot::cli::Unusable;
    }
}
