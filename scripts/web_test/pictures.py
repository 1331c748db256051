"""Pictures compared pixel for pixel by ImageMagick."""
import subprocess


def differing_pixels(first_path, second_path):
    """How many pixels of two pictures differ (alpha left out); -1 when their sizes differ."""
    result = subprocess.run(['compare', '-alpha', 'off', '-metric', 'AE', first_path, second_path, 'null:'],
                            capture_output=True, text=True)
    if result.returncode > 1:
        return -1
    return int(float(result.stderr.split()[0]))
