#pragma once

// The title: the maker's jingle and the spinning logo.
void TitleSequence();
