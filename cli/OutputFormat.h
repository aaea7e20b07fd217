// How an answer is printed: as text for a person, or as JSON for another program.
#pragma once

enum class OutputFormat
{
    Text,
    Json
};
