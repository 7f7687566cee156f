// SPDX-License-Identifier: MIT
#pragma once

namespace qubrixel {

// The demonstration's section exactly as the program writes it with its defaults.
inline constexpr const char* kCompVsCompDefaults = "[COMP_VS_COMP]\n"
                                                   "1NAME=COMP #1\n"
                                                   "1TIMELIMIT=5\n"
                                                   "1COLORFONT=255\n"
                                                   "1COLORBACK=0\n"
                                                   "1SOUNDMOVE=(none)\n"
                                                   "1SOUNDFORCE=(none)\n"
                                                   "1SOUNDTIME=(none)\n"
                                                   "1SOUNDFORFEIT=(none)\n"
                                                   "2NAME=COMP #2\n"
                                                   "2TIMELIMIT=5\n"
                                                   "2COLORFONT=16711680\n"
                                                   "2COLORBACK=0\n"
                                                   "2SOUNDMOVE=(none)\n"
                                                   "2SOUNDFORCE=(none)\n"
                                                   "2SOUNDTIME=(none)\n"
                                                   "2SOUNDFORFEIT=(none)\n"
                                                   "SOUNDBEEP=1\n"
                                                   "SOUNDMEDIA=0\n"
                                                   "SCREENDELAY=0\n"
                                                   "SOUNDINTRO=(none)\n"
                                                   "SOUNDDRAW=(none)\n"
                                                   "STATUSCOLORFONT=0\n"
                                                   "STATUSCOLORBACK=65535\n"
                                                   "DELAYMOVES=3\n"
                                                   "DELAYGAMES=5\n";

} // namespace qubrixel
