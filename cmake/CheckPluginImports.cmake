# Checks what a Windows plug-in asks of the process that loads it:
#
#   cmake -D OBJDUMP=objdump -D NM=nm -D PLUGIN=Name.dll -D DELAYED="Ours.dll;..." -P CheckPluginImports.cmake
#
# It must export MOXIPluginMain alone, and load with the system's libraries only: no toolchain library, and none of
# ours, since Windows would look for those beside the host's program. Each library in DELAYED must be imported on
# first use instead, when the plug-in can load it from its own folder.
cmake_minimum_required(VERSION 3.25)

function(fail message)
    message(FATAL_ERROR "${PLUGIN}: ${message}")
endfunction()

# The bytes of PLUGIN's image from `address` on, as two hex digits each, in `bytes`.
function(read_image address count bytes)
    math(EXPR stop "${address} + ${count}" OUTPUT_FORMAT HEXADECIMAL)
    execute_process(COMMAND ${OBJDUMP} -s --start-address=${address} --stop-address=${stop} ${PLUGIN}
                    OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    # Each line holds an address, up to four groups of eight hex digits, and the same bytes as text.
    string(REGEX MATCHALL "\n [0-9a-f]+ [ 0-9a-f]+" lines "${dump}")
    set(hex "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^\n [0-9a-f]+ " "" line "${line}")
        string(SUBSTRING "${line}" 0 35 line)
        string(REPLACE " " "" line "${line}")
        string(APPEND hex "${line}")
    endforeach()
    string(REGEX MATCHALL ".." hex "${hex}")
    set(${bytes} ${hex} PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${OBJDUMP} -p ${PLUGIN} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)

string(FIND "${headers}" "[Ordinal/Name Pointer] Table" namesStart)
if(namesStart LESS 0)
    fail("exports nothing")
endif()
string(SUBSTRING "${headers}" ${namesStart} -1 names)
string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\] [^\n]+" exports "${names}")
list(TRANSFORM exports REPLACE "^\n\t\\[ *[0-9]+\\] " "")
if(NOT exports STREQUAL "MOXIPluginMain")
    fail("exports ${exports}, where MOXIPluginMain alone is wanted")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
list(TRANSFORM imports REPLACE "^DLL Name: " "")
foreach(library IN LISTS imports)
    if(library IN_LIST DELAYED OR library MATCHES "^lib")
        fail("imports ${library} when it is loaded")
    endif()
endforeach()

# The toolchain's linker leaves the directory entry of the delayed imports empty, so their descriptors are found
# by name. Each begins with its attributes and the address of the library's name, relative to the image.
string(REGEX MATCH "\nImageBase[ \t]+([0-9a-f]+)" _ "${headers}")
set(imageBase 0x${CMAKE_MATCH_1})
execute_process(COMMAND ${NM} ${PLUGIN} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[0-9a-f]+ [A-Za-z] __DELAY_IMPORT_DESCRIPTOR_" descriptors "${symbols}")
set(delayed "")
foreach(descriptor IN LISTS descriptors)
    string(REGEX REPLACE " .*" "" descriptor "${descriptor}")
    read_image(0x${descriptor} 8 fields)
    list(SUBLIST fields 4 4 nameOffset)
    list(REVERSE nameOffset)
    list(JOIN nameOffset "" nameOffset)
    math(EXPR nameAddress "${imageBase} + 0x${nameOffset}" OUTPUT_FORMAT HEXADECIMAL)
    read_image(${nameAddress} 64 nameBytes)
    set(name "")
    foreach(byte IN LISTS nameBytes)
        if(byte STREQUAL "00")
            break()
        endif()
        math(EXPR code "0x${byte}")
        string(ASCII ${code} character)
        string(APPEND name "${character}")
    endforeach()
    list(APPEND delayed "${name}")
endforeach()
foreach(library IN LISTS DELAYED)
    if(NOT library IN_LIST delayed)
        fail("does not import ${library} on first use (delayed imports: ${delayed})")
    endif()
endforeach()
