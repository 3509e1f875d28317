# Adds to the MSI what wixl cannot write: the Environment row that appends the install folder to
# the system's PATH (taken out again on uninstall; feature "PathFeature" alone installs it) and
# the two actions of the execute sequence that apply Environment rows.
# cmake -DMSI=file.msi -DFOLDER=work-folder -P add_path.cmake
set(tab "\t")
file(WRITE ${FOLDER}/Environment.idt
  "Environment${tab}Name${tab}Value${tab}Component_\n"
  "s72${tab}l255${tab}L255${tab}s72\n"
  "Environment${tab}Environment\n"
  "PATH${tab}=-*PATH${tab}[~];[INSTALLDIR]${tab}CommandLinePath\n")
execute_process(COMMAND msiinfo export ${MSI} InstallExecuteSequence
                OUTPUT_VARIABLE sequence COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\r\n" "\n" sequence "${sequence}")
if(NOT sequence MATCHES "WriteEnvironmentStrings")
  string(APPEND sequence "RemoveEnvironmentStrings${tab}${tab}3300\n"
                         "WriteEnvironmentStrings${tab}${tab}5200\n")
endif()
file(WRITE ${FOLDER}/InstallExecuteSequence.idt "${sequence}")
execute_process(COMMAND msibuild ${MSI} -i ${FOLDER}/Environment.idt
                        -i ${FOLDER}/InstallExecuteSequence.idt
                COMMAND_ERROR_IS_FATAL ANY)
