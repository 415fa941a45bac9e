#pragma once
// A command: a free function without arguments or result; buttons, doors, power-ups and triggers hold one.

using Command = void (*)();

// The default command of buttons, triggers and power-ups whose colour names none: reports the missing command.
void CallbackNotSet();
