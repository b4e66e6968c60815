// The program of a layer's link check (tools/layers.cmake): it only has to link, never runs.
int main() {
    return 0;
}
