#pragma once
// The map's numbering as the tables use it. Every map template holds the same spawn points and roads, so that one
// set of tables serves all maps: no two objects may stand on one point, and the numbers must be those of the page
// that map builders follow, docs/map-points.md.
//
// That page is read by its tables: "## Points" (point | what stands there | the table naming it), "## Sub-stores"
// (store | sub-stores | InOrder), the road tables "### Into and out of each sub-store" (roads | store | sub-store) and
// "### Vehicle roads" (vehicle | to pick-up | from drop | skip | yard to home). Words in brackets are notes.
#include <filesystem>

class Content;

// No two objects on one point.
void CheckPointsApart(const Content& content);
// Every point and road number of the tables against the page, both ways.
void CheckMapPoints(const Content& content, const std::filesystem::path& page);
